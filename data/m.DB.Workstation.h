#pragma once

class TOption;

// On a clinic's server the options row is the clinic's: the target range, the glucose unit, the
// range colours, the readings per period and the address are shared. What each workstation
// chooses for itself (language, date and time formats, printer, export kind and quality, report
// header, footer and PDF settings, chart layout, patient order) stays in the user's settings
// file, group "Workstation", and is laid over the row. With a file nothing of this is used.
namespace WorkstationChoices {
// The settings file's choices over the row's (those the file has).
void Apply(TOption& option);
// The workstation's choices into the settings file.
void Keep(const TOption& option);
// The row's workstation choices as the other row has them (what the server holds stays).
void Take(TOption& row, const TOption& from);
} // namespace WorkstationChoices
