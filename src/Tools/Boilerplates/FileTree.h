#pragma once

#include "Base/LatestRequest.h"
#include "Base/Result.h"

/// Work on whole folders. It can take long, so it may run on any thread, and a copy stops when its run is cancelled.
///
/// No copy is readable by more people than its source. A FIFO, socket or device is an error, never an endless read.
/// A failed copy leaves what it has written: make it in a `StagingFolder`.
namespace orv::FileTree {

/// Copies every entry as it is, links as links.
Result<> copy(const QString& source, const QString& destination, const Run& run = {});

/// Copies a template, with the placeholder in names and in text files replaced by `projectName`.
/// Manifests are left out, and a link to a file becomes a file.
Result<> instantiate(const QString& source, const QString& destination, const QString& projectName,
                     const Run& run = {});

/// Creates the folder and those above it. One that exists is fine.
Result<> create(const QString& folder);

/// Renames in one step. It fails when anything is at `destination`.
Result<> move(const QString& source, const QString& destination);

/// Removes as much as it can, and never follows a link.
void remove(const QString& path);

} // namespace orv::FileTree
