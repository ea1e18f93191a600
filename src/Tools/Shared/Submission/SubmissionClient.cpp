#include "Tools/Shared/Submission/SubmissionClient.h"

#include "Core/Service/Multipart.h"

namespace orv::SubmissionClient {

Task<Result<HttpReply>> submit(Service& service, const SubmissionForm& form, const Submission& submission, Run run)
{
    Multipart parts;
    if (form.hasTabs())
        parts.field("category", submission.category);
    parts.field(form.textField, submission.text)
        .field("appVersion", BuildSettings::version())
        .field("osVersion", Service::osVersion())
        .files("files", ClipboardImage::numberedPNGs(submission.snips, "snip"));

    return service.call(
        {.endpoint = form.endpoint, .body = parts.body(), .timeout = 120s, .failure = "Submission failed"},
        std::move(run));
}

} // namespace orv::SubmissionClient
