"""The packs the memory scene serves, and the names of the clips it lists for them."""

PACKS = ("arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild-west")
# Asia taps with the Wild West clip, so it has none of its own.
TAP_PACKS = tuple(pack for pack in PACKS if pack != "asia")


def tap_sound(pack):
    return f"game-memory-tap-{pack}"
