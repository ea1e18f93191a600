#include "Tools/AITextTransform/RewriteFlow.h"

#include "Core/Panels/ToastController.h"
#include "Tools/Shared/WorkToasts.h"

namespace orv {

namespace {

ToastContent resultToast(const QString& title, const QString& result)
{
    return {.icon = "checkmark.circle.fill",
            .iconColor = Theme::green,
            .title = title,
            .detail = result,
            .detailLineLimit = 4,
            .detailMonospaced = false};
}

} // namespace

RewriteFlow::RewriteFlow(Service& service, Desktop& desktop, const AITextTransformSettings& settings,
                         const AppPreferences& preferences)
    : m_service(service)
    , m_clipboard(*desktop.clipboard)
    , m_settings(settings)
    , m_preferences(preferences)
    , m_replacer(desktop)
{
}

Task<> RewriteFlow::run(TextTransform request, FocusedWindow window)
{
    const Run run = m_latest.begin();
    WorkToasts::showProgress("wand.and.stars", "Transforming…", 120s);

    const Result<QString> result = co_await AITextTransformClient::transform(m_service, request, run);
    if (run.cancelled())
        co_return;
    if (!result) {
        showFailure(result.error());
        co_return;
    }

    bool replaced = false;
    const Selection sent{.text = request.text, .window = window};
    if (m_settings->output == TransformOutput::Replace)
        replaced = co_await m_replacer.replace(sent, *result, run);
    if (run.cancelled())
        co_return;
    replaced ? ToastController::shared().show(resultToast("Selection transformed", *result), 8s) : copy(*result);
}

void RewriteFlow::copy(const QString& result)
{
    m_clipboard.writeText(result);

    ToastContent toast = resultToast("Result copied to clipboard", result);
    toast.completes = true;
    toast.onTap = [&clipboard = m_clipboard, result] { clipboard.writeText(result); };
    ToastController::shared().show(toast, m_preferences.toastDuration());
}

void RewriteFlow::showFailure(const Error& error)
{
    WorkToasts::showFailure("AI Text Transform failed", error);
}

} // namespace orv
