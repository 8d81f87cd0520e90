#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

// Every file the program writes goes through here. The bytes go to a new file beside the
// target, which replaces the target in one rename only once it is complete: a full disk or
// a failed writer leaves the old file byte for byte. A replaced file keeps its permissions
// (and its owner, when an administrator writes it), a read-only target is refused, and
// through a symbolic link the link's target is written. A new file left beside by a writer
// that was killed is removed by the next write into that folder (not on Windows).
namespace SafeWrite {

// Thrown for every failure. The message names the file the user chose and the reason, as
// "PATH: reason"; never a temporary file.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `write` puts the bytes into the device; it throws std::exception to give up, with the
// reason as its message. A write the device refused fails the whole, even when `write`
// did not look at what its writes returned.
void ToDevice(const QString& destination, const std::function<void(QIODevice& device)>& write);

// For writers that open a path of their own: `write` fills the file at the given temporary
// path (which exists, empty) and throws std::exception to give up.
void ToPath(const QString& destination, const std::function<void(const QString& temporaryPath)>& write);

}  // namespace SafeWrite
