#pragma once
// What the report view asks of the program around it, and nothing more:
// the program's document answers it, so the view needs neither the frame
// nor the application.
#include <string>

class QPrinter;

class ReportHost {
public:
    virtual ~ReportHost() = default;
    // The folder the program started in (the spreadsheet copy goes to its
    // "temp" folder); empty when no program runs.
    virtual std::string StartFolder() const = 0;
    // The loaded RTA data has third-octave (or octave) bands: the RT60
    // options offer the bands of the data shown.
    virtual void ShowRt60Bands(bool thirdOctave) = 0;
    // The program's printer, kept for its run (Print Setup sets it; Print
    // and Print Preview start from it); null when no program runs.
    virtual QPrinter* Printer() = 0;
    // The report shown changed (a new one, or none): the commands that act
    // on it take their states now.
    virtual void ReportChanged() = 0;
};
