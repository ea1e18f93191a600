#pragma once

#include "Base/Result.h"

#include <QImage>

#include <chrono>

/// The toasts of a tool that works without a window.
namespace orv::WorkToasts {

/// A spinner that the outcome's toast replaces; `limit` only matters when none comes.
void showProgress(const QString& icon, const QString& title, std::chrono::milliseconds limit);

/// How much room a failure's detail gets: one line of a short message, or a few for a program's own complaint.
enum class FailureDetail { Line, Paragraph };

void showFailure(const QString& title, const Error& error, FailureDetail detail = FailureDetail::Line);

/// Says that `path` was written or made; a click on the toast shows it in the file manager.
void announceCreated(const QString& title, const QString& path);

/// Puts `link` on the clipboard and says so. A click on the toast copies it again.
void deliverLink(const QString& link, const QString& title, const QImage& thumbnail = {});

} // namespace orv::WorkToasts
