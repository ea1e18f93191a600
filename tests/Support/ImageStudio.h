#pragma once

#include "Support/EndToEnd.h"
#include "Support/StandInService.h"

namespace orv {

/// Generate Image on a virtual desktop, with a stand-in service that answers every prompt with `picture`.
class ImageStudio {
public:
    static constexpr auto title = "Generate Image";
    static constexpr auto endpoint = "/v1/image-generate";
    static constexpr auto picturePath = "/images/fox.png";

    ImageStudio(VirtualDesktop& desktop, OrvApp& app, const QByteArray& picture);

    StandInService server;

    [[nodiscard]] QByteArray link() const { return server.url(picturePath).toEncoded(); }
    [[nodiscard]] CannedReply success() const;

    /// Opens the panel, on its model chooser.
    void open();
    /// Opens it, takes the highlighted model and waits for the prompt field.
    void compose();
    void submit(const QString& prompt);

private:
    VirtualDesktop& m_desktop;
    OrvApp& m_app;
};

} // namespace orv
