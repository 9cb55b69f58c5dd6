#pragma once

#include <QString>
#include <QStringList>

namespace Sqlite {
class Connection;
}

// What the four read-only lookup databases share: connecting to their file in
// the resources folder and running a find with its one argument bound.
namespace LookupDatabase {

// Opens fileName in the resources folder read-only into db. A missing file
// shows the Quit alert missingText and leaves db as it was; a file that cannot
// be opened shows the connection-error Quit alert and leaves db closed.
bool Connect(Sqlite::Connection& db, const QString& fileName, const QString& missingText);

// The first column of the first row of sql, with ?1 bound to argument; "" when
// there is no row. A failing query shows the query-error alert and answers "".
QString FindText(Sqlite::Connection& db, const QString& sql, const QString& argument);

// The first column of every row of sql, with ?1 bound to argument, in the
// order the database returns them. A failing query shows the query-error
// alert and answers the empty list.
QStringList FindAll(Sqlite::Connection& db, const QString& sql, const QString& argument);

}  // namespace LookupDatabase
