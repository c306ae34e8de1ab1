"""Where each part shows: the parts are laid down in drawing order on a grid of small cells, each
cell going to the last part that covers it; a part's visible region is then traced back into one
outline for its collider, so a tap lands on the part the child sees under the finger, never on one
hidden beneath another. A region with holes or in several pieces is still one outline: each extra
loop is joined to the first by a slit there and back, which the even-odd rule of the collider
leaves out."""

from collections import deque

CELL = 3          # the grid's cell, in SVG units
SPECK = 12        # loops of fewer cells than this are sampling noise: dropped, or filled when holes
TOLERANCE = 3.0   # how far, in SVG units, the traced outline may stray from the cells' edge


class Grid:
    """The picture's frame cut into cells, each holding the number of the part drawn on top there
    (0: none)."""

    def __init__(self, left, top, width, height):
        self.left, self.top = left, top
        self.columns, self.rows = int(width // CELL), int(height // CELL)
        self.owner = [bytearray(self.columns) for _ in range(self.rows)]

    def centre(self, column, row):
        return self.left + (column + 0.5) * CELL, self.top + (row + 0.5) * CELL

    def lay(self, number, polygon):
        """Gives part `number` every cell whose centre lies inside `polygon` (even-odd rule)."""
        edges = list(zip(polygon, polygon[1:] + polygon[:1]))
        for row in range(self.rows):
            y = self.top + (row + 0.5) * CELL
            crossings = sorted(ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in edges
                               if (ay > y) != (by > y))
            line = self.owner[row]
            for start, end in zip(crossings[::2], crossings[1::2]):
                first = max(0, int((start - self.left) / CELL + 0.5))
                last = min(self.columns, int((end - self.left) / CELL + 0.5))
                if last > first:
                    line[first:last] = bytes([number]) * (last - first)

    def cell_of(self, x, y):
        return (x - self.left) / CELL - 0.5, (y - self.top) / CELL - 0.5

    def cells(self, number):
        return {(c, r) for r, line in enumerate(self.owner) for c, value in enumerate(line) if value == number}


def _groups(cells):
    """The 4-connected groups of `cells`, largest first."""
    left, groups = set(cells), []
    while left:
        start = left.pop()
        group, queue = {start}, deque([start])
        while queue:
            c, r = queue.popleft()
            for step in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if step in left:
                    left.remove(step)
                    group.add(step)
                    queue.append(step)
        groups.append(group)
    return sorted(groups, key=len, reverse=True)


def _cleaned(cells):
    """The cells without specks, their small holes filled."""
    kept = set().union(*[group for group in _groups(cells) if len(group) >= SPECK] or [set()])
    if not kept:
        return kept
    cs, rs = [c for c, _ in kept], [r for _, r in kept]
    frame = {(c, r) for c in range(min(cs) - 1, max(cs) + 2) for r in range(min(rs) - 1, max(rs) + 2)}
    for hole in _groups(frame - kept):
        touches = any(c in (min(cs) - 1, max(cs) + 1) or r in (min(rs) - 1, max(rs) + 1) for c, r in hole)
        if not touches and len(hole) < SPECK:
            kept |= hole
    return kept


def _loops(cells):
    """The boundary loops of the cells along the cells' corners, each with the cells on its left as
    seen on the screen (y down)."""
    ahead = {}
    for c, r in cells:
        sides = (((c, r), (c + 1, r), (c, r - 1)), ((c + 1, r), (c + 1, r + 1), (c + 1, r)),
                 ((c + 1, r + 1), (c, r + 1), (c, r + 1)), ((c, r + 1), (c, r), (c - 1, r)))
        for start, end, neighbour in sides:
            if neighbour not in cells:
                ahead.setdefault(start, []).append(end)
    loops = []
    while ahead:
        start = next(iter(ahead))
        loop, at = [start], start
        previous = None
        while True:
            ends = ahead[at]
            end = ends[0] if len(ends) == 1 or previous is None else _turn(previous, at, ends)
            ends.remove(end)
            if not ends:
                del ahead[at]
            if end == start:
                break
            previous, at = at, end
            loop.append(at)
        loops.append(loop)
    return loops


def _turn(previous, at, ends):
    """At a corner where two cells meet only by their corner, keep them apart: take the sharper
    turn towards the region."""
    dx, dy = at[0] - previous[0], at[1] - previous[1]
    for end in ends:
        ex, ey = end[0] - at[0], end[1] - at[1]
        if dx * ey - dy * ex < 0:
            return end
    return ends[0]


def _simplified(points):
    """Douglas-Peucker on a closed loop: the fewest corners within TOLERANCE of it."""
    limit = TOLERANCE / CELL
    far = max(range(len(points)), key=lambda i: (points[i][0] - points[0][0]) ** 2 + (points[i][1] - points[0][1]) ** 2)
    ring = points + [points[0]]
    keep = {0, far, len(ring) - 1}
    spans = [(0, far), (far, len(ring) - 1)]
    while spans:
        first, last = spans.pop()
        (ax, ay), (bx, by) = ring[first], ring[last]
        length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 or 1
        best, index = 0, None
        for i in range(first + 1, last):
            x, y = ring[i]
            distance = abs((bx - ax) * (ay - y) - (ax - x) * (by - ay)) / length
            if distance > best:
                best, index = distance, i
        if index is not None and best > limit:
            keep.add(index)
            spans += [(first, index), (index, last)]
    return [ring[i] for i in sorted(keep)][:-1]


def _joined(loops):
    """One outline from several loops: each later loop entered by a slit from the nearest corner
    of the outline so far, walked round, and left by the same slit."""
    outline = list(loops[0])
    for loop in loops[1:]:
        i, j = min(((i, j) for i in range(len(outline)) for j in range(len(loop))),
                   key=lambda ij: (outline[ij[0]][0] - loop[ij[1]][0]) ** 2 + (outline[ij[0]][1] - loop[ij[1]][1]) ** 2)
        outline = outline[:i + 1] + loop[j:] + loop[:j + 1] + outline[i:]
    return outline


def _anchor(cells, centre):
    """A cell well inside the region, where a finger surely hits: of the cells at least half as far
    from the region's edge (city-block distance) as the farthest one, the one nearest `centre` (so
    the part's picture, centred on it, stays small)."""
    distance = {cell: 0 for cell in cells
                if any(n not in cells for n in ((cell[0] + 1, cell[1]), (cell[0] - 1, cell[1]),
                                                 (cell[0], cell[1] + 1), (cell[0], cell[1] - 1)))}
    queue = deque(distance)
    while queue:
        c, r = queue.popleft()
        for step in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if step in cells and step not in distance:
                distance[step] = distance[(c, r)] + 1
                queue.append(step)
    deep = max(distance.values()) / 2
    return min(sorted(cell for cell, d in distance.items() if d >= deep),
               key=lambda cell: (cell[0] - centre[0]) ** 2 + (cell[1] - centre[1]) ** 2)


def visible(grid, number, centre):
    """The outline (drawing frame) of where part `number` shows, and a point well inside it, near
    `centre` (drawing frame); None when nothing of it shows."""
    cells = _cleaned(grid.cells(number))
    if not cells:
        return None
    loops = sorted((_simplified(loop) for loop in _loops(cells)), key=len, reverse=True)
    corners = [[(grid.left + c * CELL, grid.top + r * CELL) for c, r in loop] for loop in loops]
    return _joined(corners), grid.centre(*_anchor(cells, grid.cell_of(*centre)))
