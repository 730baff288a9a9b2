#pragma once

namespace kelto {

class Defaults;

// The retired setting "notchOpenComplicationLayout": its "oneLarge" lives on
// as the large form of the outer left place of the open card.
namespace OpenComplicationLayout {

// Carries "oneLarge" over to "notchSlotLarge.openLeft" and removes the old key.
void migrate(Defaults& defaults);

}  // namespace OpenComplicationLayout
}  // namespace kelto
