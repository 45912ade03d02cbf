#pragma once
// The fixed waits of the product-information workers, in milliseconds as
// specified; read through vorn::timing like every other wait.

namespace vorn::web::timing {

// An empty service token is asked for again after this wait, at most this often.
inline constexpr int tokenRenewalWaitMs = 5000;
inline constexpr int tokenRenewalCount = 6;

// A product picture may move no data for this long.
inline constexpr int pictureTransferTimeoutMs = 30000;

// The pauses that let the pages read a holder before the next element
// replaces it: after each accessory, after the first recommended product and
// after every later one.
inline constexpr int accessoryPauseMs = 2000;
inline constexpr int firstRecommendationPauseMs = 3000;
inline constexpr int laterRecommendationPauseMs = 200;

// The wait of the contact, FAQ and play relays before their success result.
inline constexpr int linkRelayWaitMs = 100;

} // namespace vorn::web::timing
