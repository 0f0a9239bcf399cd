/*
 * Exercises the download progress dialog in two ways. First it checks that the dialog's three text
 * lines show their strings as plain text. Then it runs a real download from a simulated J57 over
 * serial port 1, with a DownloadMonitor feeding the dialog, and a timer clicks Cancel once byte
 * counts appear. That run checks that the cancel flag is set through the pointer the dialog was
 * given and that the dialog stays open after the cancel. It also checks that the main window is
 * disabled while the dialog exists and enabled again once it is destroyed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "DownloadMonitor.h"
#include "DownloadProgressDialog.h"
#include "GFTiming.h"
#include "J57Instrument.h"
#include "J57Sim.h"
#include "J57Xmodem.h"
#include "Profile.h"
#include "SerialPort.h"
#include "SlmLink.h"

namespace {

// The lines show their texts as they read: the instrument's in its code
// page, a NUL kept, markup as text; the path being written as UTF-8.
TEST(LinkDownloadProgress, LinesAreShownAsPlainText)
{
    int cancel = 0;
    DownloadProgressDialog dialog(nullptr, &cancel);
    dialog.SetStatusText("<b>x</b>");
    // The explicit length of 10 keeps the NUL and the byte after it; a string built from the
    // pointer alone would end at the NUL.
    dialog.SetMeasurementText(std::string("<b>x</b>\0\x80", 10));
    dialog.SetByteCountText("Creating /data/\xc3\xa9t\xc3\xa9/<h1>BIG</h1>.slmdl");
    for (const char* name : {"statusLine", "measurementLine", "byteCountLine"})
        EXPECT_EQ(dialog.findChild<QLabel*>(name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLine")->text(), "<b>x</b>");
    // Byte 0x80 is expected as U+20AC, so the measurement text is converted through a code page
    // and not taken as Latin-1.
    EXPECT_EQ(dialog.findChild<QLabel*>("measurementLine")->text(), QString("<b>x</b>") + QChar(0) + QChar(0x20AC));
    EXPECT_EQ(dialog.findChild<QLabel*>("byteCountLine")->text(),
              QString::fromUtf8("Creating /data/\u00e9t\u00e9/<h1>BIG</h1>.slmdl"));
}

TEST(LinkDownloadProgress, CountsBytesAndCancelsWithoutClosing)
{
    platform::MemoryProfile profile;
    platform::SetAppProfile(&profile);
    comm::ScopedTimeScale scale(0.2);
    sim::J57Sim sim;
    sim::J57Instrument j57(sim);
    sim::XmodemSender sender;
    sender.Install(sim);
    // The payload is 7680 bytes (60 blocks of 128), cycling through every byte value.
    for (int i = 0; i < 128 * 60; ++i)
        sender.payload += static_cast<char>(i);
    sim.Bind(profile, 1);
    SerialPort port(1);
    ASSERT_EQ(port.Open(), 0);
    SlmLink link(&port);

    QMainWindow main;
    main.show();
    int cancel = 0;
    {
        DownloadProgressDialog dialog(&link, &cancel);
        EXPECT_TRUE(dialog.isVisible());
        // The dialog disables the main window for as long as it is shown.
        EXPECT_FALSE(main.isEnabled());
        DownloadMonitor monitor(&dialog);
        monitor.SetMeasurementNumber(1, 2);
        auto* bytes = dialog.findChild<QLabel*>("byteCountLine");
        QTimer clicker;
        // The timer polls every 5 ms and clicks Cancel only once the byte line says "Received", so
        // the cancel comes in the middle of the transfer.
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (bytes->text().startsWith("Received"))
                QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        });
        clicker.start(5);
        char path[] = "/tmp/progressXXXXXX";
        // mkstemp creates the file; only its path is needed, so the descriptor is closed at once.
        close(mkstemp(path));
        ASSERT_EQ(link.StartDownload(&monitor), 0);
        EXPECT_EQ(link.RunDownload(path), -901);
        std::remove(path);
        EXPECT_EQ(cancel, 1);
        EXPECT_TRUE(dialog.isVisible());  // the download command closes it
        EXPECT_TRUE(bytes->text().startsWith("Received "));
        EXPECT_GT(dialog.findChild<QProgressBar*>("progressBar")->value(), 0);
        dialog.ShowStall(true);
        EXPECT_EQ(dialog.findChild<QLabel*>("stallLine4")->text(),
                  "turned off it will be necessary to Cancel the download.");
        dialog.ShowStall(false);
        EXPECT_EQ(dialog.findChild<QLabel*>("stallLine1")->text(), " ");
    }
    // The dialog was destroyed at the end of the block, and that re-enables the main window.
    EXPECT_TRUE(main.isEnabled());
    // The profile is a local that is about to go away, so the app must not keep pointing at it.
    platform::SetAppProfile(nullptr);
}

}  // namespace
