#pragma once

#include <QString>

namespace Sqlite {
class Connection;
}

// The Unicode names database: the character name of a code point.
namespace UnicodeName {

// The read-only connection to "UnicodeName.sqlite" in the resources folder.
Sqlite::Connection& DB();

// Opens the database; false (after a Quit alert) when it is missing or broken.
bool Connect();

// The Unicode name of a code point in the shared form ("4E00"), or "".
QString Find(const QString& codePoint);

}  // namespace UnicodeName
