#pragma once

namespace kelto {

class NotchClipboard;
class NotchShelf;
struct PlatformServices;

// How the clipboard history and the shelf learn which application is in
// front.
namespace FrontApplicationWiring {

// The history leaves alone what is copied in a password manager, which it
// knows by the application in front; every application that comes to the
// front is noted for the history and for the shelf's copied images, so a
// copy made in a password manager that was in front only between two looks
// at the clipboard is still left alone.
void follow(NotchClipboard& clipboard, NotchShelf& shelf, PlatformServices& platform);

}  // namespace FrontApplicationWiring
}  // namespace kelto
