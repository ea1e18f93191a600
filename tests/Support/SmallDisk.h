#pragma once

#include <QString>

#include <functional>

namespace orv {

/// A disk of half a megabyte that a test can fill up and make read-only, as a user's disk may be.
///
/// It is mounted in a child process with mounts of its own, so nothing outside ever sees it; neither root nor a
/// clean-up is needed where user namespaces are allowed. The test is skipped where it cannot be mounted.
class SmallDisk {
public:
    /// Runs `body` in the child, with the disk at `path()`, and fails the test when anything failed in there.
    static void run(const std::function<void(SmallDisk&)>& body);

    [[nodiscard]] QString path(const QString& name = {}) const;

    /// Takes every byte that is left. Files can still be made, as on a real full disk, but not written.
    void fill();
    /// Gives back what `fill` took.
    void empty();
    /// Every change is refused, as with a disk that was mounted read-only or has failed.
    void makeReadOnly();

private:
    explicit SmallDisk(QString path);

    QString m_path;
};

} // namespace orv
