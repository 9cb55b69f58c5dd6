#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The two command-line tools of the Adobe Font Development Kit that the
// application ships in its resources folder: tx reads the font's glyph-to-CID
// map, spot dumps its metric tables.
namespace AFDKO {

// Localised messages about the tools (keys "AFDKO.<name>").
QString spot_not_found(const QString& lang = {});
QString tx_not_found(const QString& lang = {});
QString Please_download_this_app_again(const QString& lang = {});
// "%1 failed on the font %2." with the tool's name and the font file.
QString The_tool_failed_on_the_font(const QString& lang = {});
QString Its_output_has_an_unexpected_form(const QString& lang = {});

// The tools' paths; empty until Get() found them.
QString spotBin();
QString txBin();

// Locates spot, then tx, in the resources folder. A missing tool ends the
// application with a Quit alert; tx is not looked for when spot is missing.
void Get();

// Test-only: forget the located tools.
void ResetForTesting();

// The outcome of one synchronous tool run.
struct RunResult {
  bool ok = false;    // started, exited normally with status 0
  QByteArray output;  // standard output only
  QString errorText;  // why it failed: standard error, or what went wrong
};

// Runs program with an argument list (no shell) and waits for its end.
// Standard error is read apart so that the tool's warnings never mix with
// the lines its output parsers count.
RunResult Run(const QString& program, const QStringList& arguments);

// One tool run: the program and its argument list.
struct Command {
  QString program;
  QStringList arguments;
};

// Runs every command at the same time, each in a process of its own whose
// standard output and standard error are read apart, and returns when the
// last one has ended. The results are in the order of the commands; every
// command runs to its end even when another one fails.
QList<RunResult> RunAll(const QList<Command>& commands);

}  // namespace AFDKO
