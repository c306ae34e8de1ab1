"""The rounded box the Wild West chests and buildings are cut from."""

from common.svg import num1


def rounded_box(left, top, right, bottom, radius):
    r = radius
    return (f"M{num1(left)},{num1(top + r)} Q{num1(left)},{num1(top)} {num1(left + r)},{num1(top)} "
            f"L{num1(right - r)},{num1(top)} Q{num1(right)},{num1(top)} {num1(right)},{num1(top + r)} "
            f"L{num1(right)},{num1(bottom - r)} Q{num1(right)},{num1(bottom)} {num1(right - r)},{num1(bottom)} "
            f"L{num1(left + r)},{num1(bottom)} Q{num1(left)},{num1(bottom)} {num1(left)},{num1(bottom - r)} Z")
