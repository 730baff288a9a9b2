#pragma once

namespace kelto {

class Animator;
class ArtworkStore;
class Clock;
class SpotifyNow;

// What the music widget draws from: the music source and the cover
// pictures. They must outlive the views.
struct MusicContext {
    SpotifyNow& spotify;
    ArtworkStore& artwork;
    Animator& animator;
    const Clock& clock;
};

}  // namespace kelto
