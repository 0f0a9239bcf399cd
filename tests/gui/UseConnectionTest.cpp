// The connection as the user meets it: the Connect button of the toolbar,
// the dialog it opens, the texts of ports that will not open, and the status
// bar's connection pane.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "CommandIds.h"
#include "ConnectDialog.h"
#include "Clock.h"
#include "GFSerial.h"
#include "QtPlatform.h"
#include "ShellSetupSimSupport.h"

namespace {

namespace fs = std::filesystem;

int RefuseWithPermissionDenied(const char*, int)
{
    errno = EACCES;
    return -1;
}

class UseConnectionTest : public ::testing::Test, protected shelltest::SimShell {
protected:
    void SetUp() override { ASSERT_TRUE(f.Start()); }
    void TearDown() override
    {
        comm::SetOpenFunction(nullptr);
        platform::SetPumpHook({});
        platform::WaitCursor::SetHook({});
    }

    void ClickToolbar(int id) { shelltest::ClickToolbarButton(f.Frame(), id); }

    // Connect on the toolbar; in the dialog, the port of that row and its
    // Connect button. Keeps the dialog's status text; closes a dialog that
    // stays open.
    void ConnectThroughToolbar(int portRow)
    {
        shelltest::DriveNextDialog<ConnectDialog>(
            [this] { ClickToolbar(cmd::Connect); },
            [this, portRow](ConnectDialog* dialog) {
                dialog->findChild<QComboBox*>("portCombo")->setCurrentIndex(portRow);
                QTest::mouseClick(dialog->findChild<QPushButton*>("connectButton"), Qt::LeftButton);
                status = dialog->findChild<QLabel*>("statusText")->text();
                stayedOpen = dialog->isVisible();
                if (stayedOpen)
                    QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
            });
    }

    QString Pane() { return f.Frame().statusBar()->findChild<QLabel*>("connectionPane")->text(); }

    QString status;
    bool stayedOpen = false;
};

// A port whose device is missing, and one the user may not open: the dialog
// stays open and says which device and why.
TEST_F(UseConnectionTest, APortThatWillNotOpenNamesItsDeviceAndTheReason)
{
    const fs::path device = fs::temp_directory_path() / ("j57port" + std::to_string(::getpid()));
    std::ofstream(device) << "";
    f.profile.WriteProfileString("Ports", "COM2", device.string());
    f.profile.WriteProfileString("Ports", "COM3", "/nonexistent/ttyJ57");
    struct Case {
        int row;
        bool refuse;
        std::string portText;
        std::string reason;
    };
    const Case cases[] = {
        {2, false, "COM3 (/nonexistent/ttyJ57)", "the device does not exist."},
        {1, true, "COM2 (" + device.string() + ")", "permission denied."},
    };
    for (const Case& c : cases) {
        comm::SetOpenFunction(c.refuse ? RefuseWithPermissionDenied : nullptr);
        ConnectThroughToolbar(c.row);
        EXPECT_TRUE(stayedOpen) << c.portText;
        EXPECT_TRUE(status.contains(QString::fromStdString(c.portText + ": " + c.reason))) << status.toStdString();
        EXPECT_EQ(status.contains("dialout"), c.refuse) << status.toStdString();
        EXPECT_FALSE(f.Doc().IsConnected());
    }
    fs::remove(device);
}

// Another program (another Tessavo, a terminal) holds the instrument's
// port: the connect is refused with the reason, and nothing is sent on the
// port, so the other program's exchange is left alone.
TEST_F(UseConnectionTest, APortHeldByAnotherProgramIsRefusedAndNothingIsSent)
{
    const std::unique_ptr<comm::GFComPort> other = comm::CreateComPort(sim.SlavePath());
    ASSERT_EQ(other->Error(), comm::GF_OK);
    ConnectThroughToolbar(0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(status.contains(QString::fromStdString("COM1 (" + sim.SlavePath() +
                                                       "): the port is in use by another program.")))
        << status.toStdString();
    EXPECT_FALSE(f.Doc().IsConnected());
    EXPECT_EQ(sim.Received(), "");
}

// Not connected, connected with the instrument's model, serial and port, an
// instrument that stopped answering, and the connection dropped by a failed
// connect.
TEST_F(UseConnectionTest, TheStatusBarShowsTheConnection)
{
    EXPECT_EQ(Pane(), "Not Connected");
    ConnectThroughToolbar(0);
    ASSERT_TRUE(f.Doc().IsConnected());
    EXPECT_EQ(Pane(), "Connected: J57 serial S0571234 on COM1");

    sim.SilenceNext(1000);
    f.prompter.Expect("No response from instrument", platform::IDOK);
    ClickToolbar(cmd::DownloadView);
    EXPECT_EQ(Pane(), "No answer from the J57 on COM1");

    f.profile.WriteProfileString("Ports", "COM3", "/nonexistent/ttyJ57");
    ConnectThroughToolbar(2);
    EXPECT_FALSE(f.Doc().IsConnected());
    EXPECT_EQ(Pane(), "Not Connected");
}

// While the instrument has not answered yet the pane says that a connection
// is being tried; it says "Connected" once the instrument has answered.
TEST_F(UseConnectionTest, TheStatusBarSaysConnectingUntilTheInstrumentAnswers)
{
    // The waits of the connect let the window run, as in the program.
    platform::InstallQtPump();
    std::vector<QString> seen{Pane()};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this, &seen] {
        if (seen.back() != Pane())
            seen.push_back(Pane());
    });
    watch.start(5);
    sim.DelayNext(400);  // the instrument's first answer comes late
    ConnectThroughToolbar(0);
    watch.stop();
    ASSERT_TRUE(f.Doc().IsConnected());
    if (seen.back() != Pane())
        seen.push_back(Pane());
    EXPECT_EQ(seen, (std::vector<QString>{"Not Connected", QString("Connecting to COM1") + QChar(0x2026),
                                          "Connected: J57 serial S0571234 on COM1"}));
}

// A failed attempt with a long status text (a port the user may not open,
// with its hint) moves none of the dialog's controls: the next attempt's
// Connect button is where the first one was.
TEST_F(UseConnectionTest, TheConnectDialogsControlsKeepTheirPlaces)
{
    const fs::path device = fs::temp_directory_path() / ("j57place" + std::to_string(::getpid()));
    std::ofstream(device) << "";
    f.profile.WriteProfileString("Ports", "COM2", device.string());
    comm::SetOpenFunction(RefuseWithPermissionDenied);
    std::vector<QPoint> before, after;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ConnectDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto places = [dialog] {
            std::vector<QPoint> at;
            for (const char* name : {"connectButton", "closeButton"})
                at.push_back(dialog->findChild<QPushButton*>(name)->mapTo(dialog, QPoint()));
            for (const char* name : {"portCombo", "baudCombo"})
                at.push_back(dialog->findChild<QComboBox*>(name)->mapTo(dialog, QPoint()));
            at.push_back(dialog->pos());
            return at;
        };
        dialog->findChild<QComboBox*>("portCombo")->setCurrentIndex(1);
        before = places();
        QTest::mouseClick(dialog->findChild<QPushButton*>("connectButton"), Qt::LeftButton);
        status = dialog->findChild<QLabel*>("statusText")->text();
        after = places();
        QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    });
    ClickToolbar(cmd::Connect);
    EXPECT_TRUE(status.contains("dialout")) << status.toStdString();
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(after, before);
    fs::remove(device);
}

}  // namespace
