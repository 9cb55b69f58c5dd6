#pragma once

#include <QString>
#include <QtGlobal>

// The running system's version as one comparable integer: two decimal digits
// for each of major, minor and patch ("10.15.7" gives 101507, "11.2" gives
// 110200, "14" gives 140000). Read from Qt's view of the operating system; no
// process is started.
namespace SystemVersion {

// The integer form of the running system's version.
qint64 Current();

// The integer form of a version text: white space at both ends is dropped,
// only the first blank-separated word counts, missing parts count as 0, parts
// after the third are dropped, and each part counts by its leading digits
// (none gives 0). A value of 100 or more keeps all its digits.
qint64 FromText(const QString& versionText);

}  // namespace SystemVersion
