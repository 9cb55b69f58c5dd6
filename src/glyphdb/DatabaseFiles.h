#pragma once

#include <QString>

// File operations on SQLite database files that keep each database together
// with the companion files SQLite writes beside it ("-journal", "-wal",
// "-shm"), so that a stale journal never meets another database of the same
// name. None of them may run while a connection to the file is open.
namespace DatabaseFiles {

// Deletes path and its companions, the companions first. True when none of
// them is left; otherwise *error says why.
bool Remove(const QString& path, QString* error = nullptr);

// True when neither path nor any of its companions exists.
bool IsFree(const QString& path);

// Gives path and its companions the name to, never replacing an existing
// file: false when to (or one of its companions) exists or the move fails.
bool MoveToFreeName(const QString& path, const QString& to, QString* error = nullptr);

// Gives the closed database path a second name to, never replacing an
// existing file: a hard link, so that path keeps its content at every moment,
// or a copy with path's modification time where the file system has no hard
// links. False when to (or one of its companions) exists or neither works.
bool KeepCopyUnderFreeName(const QString& path, const QString& to,
                           QString* error = nullptr);

// Gives path the modification time (and access time) of from to the
// nanosecond; nothing happens when from cannot be read.
void CopyFileTimes(const QString& from, const QString& path);

// Whether path and other are names of one and the same file.
bool IsSameFile(const QString& path, const QString& other);

// Replaces target by source in one step (target's companions are deleted
// first) and flushes the folder, so that after a crash the folder holds
// either the old target or the complete source.
bool Replace(const QString& source, const QString& target, QString* error = nullptr);

// Test-only: make MoveToFreeName fail as in a folder that cannot be written
// (a test running as root is not stopped by permissions).
void SetMoveFailureForTesting(bool fail);

// Test-only: make KeepCopyUnderFreeName find no hard links, as on a file
// system without them.
void SetNoHardLinksForTesting(bool none);

}  // namespace DatabaseFiles
