/*
 * Shows five marker-name fields, built in a grid as marker1 to marker5 with the labels Marker 1 to
 * Marker 5, and fills them from the bound system block when the page initialises.
 */
#include "PropPageSysMarkers.h"

#include <QGridLayout>

#include "CharClassEdit.h"
#include "QtPlatform.h"

PropPageSysMarkers::PropPageSysMarkers() : SysSetupPage("Markers", "Markers")
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "marker" + QByteArray::number(i + 1);
        const QByteArray label = "Marker " + QByteArray::number(i + 1);
        markers_[i] = MakeEdit<CharClassEdit>(this, name.constData());
        AddRow(grid, i, label.constData(), markers_[i]);
    }
    Body()->addLayout(grid);
    Body()->addStretch(1);
}

void PropPageSysMarkers::OnInitDialog()
{
    CreateSystemBitmap();
    // Load runs on every initialisation and returns at once when no block is bound.
    Load();
}

void PropPageSysMarkers::Load()
{
    SYSSetup* sys = BoundSys();
    if (!sys)
        return;
    for (int i = 4; i >= 0; --i)
        markers_[i]->setText(platform::FromAnsi(sys->GetMarkerName(std::string())));
}
