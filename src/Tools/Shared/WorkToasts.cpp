#include "Tools/Shared/WorkToasts.h"

#include "Core/Panels/ToastController.h"
#include "Core/Storage/AppPreferences.h"
#include "Core/Text/Paths.h"
#include "Platform/Desktop.h"

namespace orv::WorkToasts {

void showProgress(const QString& icon, const QString& title, std::chrono::milliseconds limit)
{
    ToastController::shared().show({.icon = icon, .iconColor = Theme::accent, .title = title, .showsSpinner = true},
                                   limit);
}

void showFailure(const QString& title, const Error& error, FailureDetail detail)
{
    const bool isParagraph = detail == FailureDetail::Paragraph;
    ToastController::shared().show({.icon = "xmark.octagon.fill",
                                    .iconColor = Theme::red,
                                    .title = title,
                                    .detail = error.message,
                                    .detailLineLimit = isParagraph ? 3 : 1,
                                    .detailMonospaced = !isParagraph},
                                   8s);
}

void announceCreated(const QString& title, const QString& path)
{
    ToastController::shared().show({.icon = "checkmark.circle.fill",
                                    .iconColor = Theme::green,
                                    .title = title,
                                    .detail = abbreviatingHome(path),
                                    .completes = true,
                                    .onTap = [path] { Desktop::shared().workspace->reveal(path); }},
                                   AppPreferences::shared().toastDuration());
}

void deliverLink(const QString& link, const QString& title, const QImage& thumbnail)
{
    const auto copy = [link] { Desktop::shared().clipboard->writeText(link); };
    copy();
    ToastController::shared().show({.icon = "checkmark.circle.fill",
                                    .iconColor = Theme::green,
                                    .title = title,
                                    .detail = link,
                                    .completes = true,
                                    .thumbnail = thumbnail,
                                    .onTap = copy},
                                   AppPreferences::shared().toastDuration());
}

} // namespace orv::WorkToasts
