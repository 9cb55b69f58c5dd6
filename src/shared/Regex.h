#pragma once

#include <QString>

// Matching and rewriting text with Perl-compatible regular expressions (PCRE2,
// UTF-8). "^" and "$" match at every line start and end, "." matches no line
// end, and \d, \s and \w stay ASCII. Every call compiles its own pattern, so
// nothing carries over from one call to the next. A pattern the engine
// rejects is reported in a plain message box ("RegEx error: ", a line end and
// the engine's message) and never reaches the caller as an exception.
// Start positions count characters (code points) from the target's start.
namespace Regex {

// Message shown when a replacement pattern is only "^", "$" or "\b" (key
// "RegExTarvo.kAlert_Metacharacters").
QString kAlert_Metacharacters(const QString& lang = {});

// True when the pattern matches at or after start. False for an empty target
// or pattern and for a rejected pattern.
bool Match(const QString& target, const QString& pattern, int start = 0,
           bool caseSensitive = true);

// The whole first match at or after start; "" when there is none, for an
// empty target or pattern and for a rejected pattern.
QString MachStr(const QString& target, const QString& pattern, int start = 0,
                bool caseSensitive = true);

// The target with its first match at or after start replaced. In the
// replacement "\0" to "\9" stand for the captured groups and "\\" for one
// backslash. The target unchanged for an empty target or pattern, when
// nothing matches, and (after a message) for the pattern "^", "$" or "\b"
// alone; "" for a rejected pattern.
QString Replace(const QString& target, const QString& pattern, const QString& replacement,
                int start = 0, bool caseSensitive = true);

// As Replace, for every match from the target's start. An empty match
// replaces the empty text at its place and the search goes on past it.
QString ReplaceAll(const QString& target, const QString& pattern,
                   const QString& replacement, bool caseSensitive = true);

}  // namespace Regex
