#pragma once

#include <functional>

namespace game {

/// What a coin purchase came to.
enum class Purchase { Bought, AlreadyOwned, TooFewCoins };

/// The one way the garage sells for coins. Something the player already owns costs nothing and
/// changes nothing. Otherwise, with at least `price` coins, the price is taken off the balance
/// (stored at once) and `unlock` makes the thing the player's; with fewer, nothing changes.
Purchase BuyWithCoins(int price, bool owned, const std::function<void()>& unlock);

}  // namespace game
