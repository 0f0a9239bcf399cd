/*
 * Static tables of menus, menu items, toolbar buttons, shortcut keys, status prompts and setup
 * context commands, each built once on the first call and returned by reference, so the references
 * stay valid until the program ends; the two lookups search them by command id.
 */
#include "MenuTable.h"

#include "CommandIds.h"

const std::vector<const char*>& MainMenuTitles()
{
    // The top-level menus in menu-bar order; the menu field of every item below names one of these
    // texts exactly, access key included.
    static const std::vector<const char*> titles{"&File", "&View", "&Setups", "&Data", "&Help"};
    return titles;
}

const std::vector<MenuItemDef>& MainMenuItems()
{
    // Items are grouped by menu in display order, and separatorAfter puts a line under an item.
    // The text after '\t' is the shortcut shown beside the item; Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P
    // are also listed in Accelerators for the same commands. DownloadView and TranslateView appear
    // both under View and under Data, with different texts.
    static const std::vector<MenuItemDef> items{
        {"&File", "&Connect...", cmd::Connect, false},
        {"&File", "&Get Setups from J57", cmd::GetSetups, true},
        {"&File", "&New Setup...\tCtrl+N", cmd::NewSetup, false},
        {"&File", "&Open Setup File...\tCtrl+O", cmd::OpenSetupFile, true},
        {"&File", "&Save Setup to File...\tCtrl+S", cmd::SaveSetupToFile, false},
        {"&File", "Save Setup to &J57", cmd::SaveSetupToJ57, true},
        {"&File", "&Export Data...", cmd::ExportData, false},
        {"&File", "V&iew Data in Spreadsheet", cmd::ViewDataInSpreadsheet, true},
        {"&File", "C&lose Setup", cmd::CloseSetup, false},
        {"&File", "Close &All Setups", cmd::CloseAllSetups, true},
        {"&File", "&Print...\tCtrl+P", cmd::Print, false},
        {"&File", "Print Pre&view", cmd::PrintPreview, false},
        {"&File", "P&rint Setup...", cmd::PrintSetup, true},
        {"&File", "&Upgrade Firmware...", cmd::UpgradeFirmware, true},
        {"&File", "E&xit", cmd::Exit, false},
        {"&View", "&Setup View", cmd::SetupView, false},
        {"&View", "&Download View", cmd::DownloadView, false},
        {"&View", "&Translate View", cmd::TranslateView, true},
        {"&View", "&Histogram Options", cmd::HistogramOptions, false},
        {"&View", "Set &RT60 Options", cmd::Rt60Options, true},
        {"&View", "T&oolbar", cmd::ViewToolbar, false},
        {"&View", "Status &Bar", cmd::ViewStatusBar, false},
        {"&Setups", "&Rename Setup", cmd::RenameSetup, false},
        {"&Setups", "Make Setup &Current", cmd::MakeSetupCurrent, false},
        {"&Setups", "&Lock Setup", cmd::LockSetup, false},
        {"&Setups", "&Unlock Setup", cmd::UnlockSetup, false},
        {"&Setups", "&Delete", cmd::DeleteSetup, false},
        {"&Data", "&Download Measurement", cmd::DownloadView, false},
        {"&Data", "&Translate Measurement", cmd::TranslateView, false},
        {"&Data", "&Purge All J57 Data Files", cmd::PurgeAll, false},
        {"&Data", "&Run Instrument", cmd::RunInstrument, false},
        {"&Data", "&Stop Instrument", cmd::StopInstrument, false},
        {"&Help", "&Help Document", cmd::HelpDocument, true},
        {"&Help", "&About J57 Utility...", cmd::About, false},
    };
    return items;
}

const std::vector<ToolButtonDef>& ToolbarButtons()
{
    // Buttons in toolbar order; the {0, nullptr} entries are the gaps between groups, and each
    // tooltip also answers CommandPrompt for a command without a prompt of its own.
    static const std::vector<ToolButtonDef> buttons{
        {cmd::Connect, "Connect"},
        {0, nullptr},
        {cmd::GetSetups, "Retrieve setups from J57"},
        {cmd::NewSetup, "New J57 Setup"},
        {cmd::OpenSetupFile, "Open Setup File"},
        {0, nullptr},
        {cmd::SaveSetupToFile, "Save Setup to a File"},
        {cmd::SaveSetupToJ57, "Store Setup in J57"},
        {0, nullptr},
        {cmd::SetupView, "Setup Window"},
        {cmd::DownloadView, "Download Window"},
        {cmd::TranslateView, "Translate Window"},
        {0, nullptr},
        {cmd::ViewDataInSpreadsheet, "Launch spreadsheet and view data"},
    };
    return buttons;
}

const std::vector<AcceleratorDef>& Accelerators()
{
    // Several edit commands have two keys each, such as Ctrl+C and Ctrl+Ins for EditCopy or Ctrl+Z
    // and Alt+Backspace for EditUndo; Ctrl+8 runs SaveSetupToJ57, which has no shortcut text in
    // its menu item.
    static const std::vector<AcceleratorDef> keys{
        {"Ctrl+8", cmd::SaveSetupToJ57},
        {"Ctrl+N", cmd::NewSetup},
        {"Ctrl+O", cmd::OpenSetupFile},
        {"Ctrl+S", cmd::SaveSetupToFile},
        {"Ctrl+P", cmd::Print},
        {"Ctrl+C", cmd::EditCopy},
        {"Ctrl+Ins", cmd::EditCopy},
        {"Ctrl+V", cmd::EditPaste},
        {"Shift+Ins", cmd::EditPaste},
        {"Ctrl+X", cmd::EditCut},
        {"Shift+Del", cmd::EditCut},
        {"Ctrl+Z", cmd::EditUndo},
        {"Alt+Backspace", cmd::EditUndo},
        {"F1", cmd::Help},
        {"Shift+F1", cmd::ContextHelp},
        {"F6", cmd::NextPane},
        {"Shift+F6", cmd::PrevPane},
    };
    return keys;
}

const char* CommandPrompt(int id)
{
    // Local to this lookup: only CommandPrompt reads these texts.
    struct Prompt {
        int id;
        const char* text;
    };
    // An id found in this table is answered from it before the toolbar is searched, so a command
    // listed both here and on the toolbar shows the text given here.
    static const Prompt prompts[] = {
        {cmd::ExportData, "Save measurement data to a text or spreadsheet file"},
        {cmd::ViewDataInSpreadsheet, "View measurement data in spreadsheet"},
        {cmd::CloseSetup, "Close the selected setup"},
        {cmd::CloseAllSetups, "Close all setups"},
        {cmd::Print, "Print the report or the setup"},
        {cmd::PrintPreview, "Show the pages as they will be printed"},
        {cmd::PrintSetup, "Choose the printer and its options"},
        {cmd::UpgradeFirmware, "Upgrade the J57's firmware or restore its basic calibration"},
        {cmd::Exit, "Quit the application"},
        {cmd::HistogramOptions, "Set the level ranges of the histograms"},
        {cmd::Rt60Options, "Set the bands and the display of the RT60 report"},
        {cmd::ViewToolbar, "Show or hide the toolbar"},
        {cmd::ViewStatusBar, "Show or hide the status bar"},
        {cmd::RenameSetup, "Rename the selected setup"},
        {cmd::MakeSetupCurrent, "Make the selected setup the J57's current setup"},
        {cmd::LockSetup, "Lock the selected setup in the J57"},
        {cmd::UnlockSetup, "Unlock the selected setup in the J57"},
        {cmd::DeleteSetup, "Delete the selected setup from the J57"},
        {cmd::PurgeAll, "Erase all measurement files stored in the J57"},
        {cmd::RunInstrument, "Start a measurement in the J57"},
        {cmd::StopInstrument, "Stop the J57's measurement"},
        {cmd::HelpDocument, "Open the help document"},
        {cmd::About, "Show the program's version and copyright"},
    };
    // Linear search, first match: cmd::Exit gets its prompt here, while cmd::Connect, absent from
    // this table, falls through to its toolbar tooltip "Connect".
    for (const Prompt& prompt : prompts)
        if (prompt.id == id)
            return prompt.text;
    for (const ToolButtonDef& button : ToolbarButtons())
        if (button.id == id)
            return button.tooltip;
    // An id in neither table, such as cmd::EditCopy, gives nullptr.
    return nullptr;
}

const std::vector<ContextCommandDef>& SetupContextCommands()
{
    // Context commands in the order listed here; their texts differ from the menu's for
    // DeleteSetup, "&Delete Setup" against "&Delete".
    static const std::vector<ContextCommandDef> commands{
        {cmd::UnlockSetup, "&Unlock Setup"},
        {cmd::RenameSetup, "&Rename Setup"},
        {cmd::LockSetup, "&Lock Setup"},
        {cmd::DeleteSetup, "&Delete Setup"},
        {cmd::MakeSetupCurrent, "Make Setup &Current"},
    };
    return commands;
}

const char* SetupContextText(int id)
{
    // First match by id, as in CommandPrompt.
    for (const ContextCommandDef& c : SetupContextCommands())
        if (c.id == id)
            return c.text;
    return nullptr;
}
