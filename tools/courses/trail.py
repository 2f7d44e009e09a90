"""Lays a course piece by piece, and notes the way through it for the tests' runner."""
import math
import random
import re
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]


def catalogue_enum(name):
    body = re.search(rf"enum {name} : int {{(.*?)count", (ROOT / "src/scenes/maps/Catalogue.h").read_text(), re.S)[1]
    names = re.findall(r"\w+", re.sub(r"//.*", "", body))
    return SimpleNamespace(**{member: index for index, member in enumerate(names)})


B = catalogue_enum("Index")  # Blocks
P = catalogue_enum("Id")  # Paints

# The paints of a prop's colour slots, unless a course gives others.
PAINTS = {
    "Fence": (P.Wood,), "Pillar": (P.White, P.Silver),
    "Ramp": (P.Wood, P.Walnut), "Beam": (P.Wood,),
    "ArrowFloor": (P.Yellow,), "ArrowLeft": (P.Yellow, P.Navy), "ArrowRight": (P.Yellow, P.Navy),
    "Flag": (P.Red, P.White), "Cone": (P.Orange, P.White),
    "Tree": (P.Green, P.Walnut), "Pine": (P.Forest, P.Walnut), "Bush": (P.Green, P.Red),
    "Flowers": (P.Magenta, P.Green, P.Yellow), "Mushroom": (P.Red, P.White), "Cactus": (P.Green, P.Pink),
    "Lamp": (P.Lemon, P.Charcoal), "Lantern": (P.Orange, P.Charcoal), "Torch": (P.Orange, P.Walnut),
    "Crystal": (P.Aqua, P.Slate), "PlatformHorizontal": (P.Orange, P.White), "PlatformVertical": (P.Teal, P.White),
}

LEFT, RIGHT = -90, 90
LONGEST_WALKING_JUMP = 2.6  # From take-off to the middle of the block landed on.


class Frame:
    """Cells counted from one cell, looking one way: to the right, upward and ahead."""

    def __init__(self, course, origin=(0, 0, 0), yaw=0):
        self.course, self.origin, self.yaw = course, origin, yaw % 360

    def at(self, right=0, up=0, ahead=0):
        sin, cos = round(math.sin(math.radians(self.yaw))), round(math.cos(math.radians(self.yaw)))
        x, y, z = self.origin
        return x + right * cos + ahead * sin, y + up, z - right * sin + ahead * cos

    def moved(self, right=0, up=0, ahead=0, turn=0):
        return Frame(self.course, self.at(right, up, ahead), self.yaw + turn)

    def fill(self, block, right=0, up=0, ahead=0, keep=False):
        """Each measure is a number or a (first, last) pair. No block clears the cells; `keep` spares those in use."""
        def span(measure):
            return range(measure[0], measure[1] + 1) if isinstance(measure, tuple) else [measure]

        for cell in (self.at(r, u, a) for r in span(right) for u in span(up) for a in span(ahead)):
            if block is None:
                self.course.blocks.pop(cell, None)
            elif not (keep and cell in self.course.blocks):
                self.course.blocks[cell] = block(*cell) if callable(block) else block
        return self

    def disc(self, block, radius, up=0, keep=True, rough=0):
        reach = math.ceil(radius + rough)
        for r in range(-reach, reach + 1):
            for a in range(-reach, reach + 1):
                if math.hypot(r, a) <= radius + rough * math.sin(3 * math.atan2(r, a) + sum(self.origin)):
                    self.fill(block, r, up, a, keep)
        return self

    def dome(self, block, radius, height):
        """Downward if `height` is negative."""
        for level in range(abs(height)):
            self.disc(block, radius * math.sqrt(1 - (level / abs(height)) ** 2), level if height > 0 else -level)
        return self

    def prop(self, name, right=0, ahead=0, up=1, turn=0, paints=None):
        x, y, z = self.at(right, up, ahead)
        paints = paints or self.course.paints.get(name) or PAINTS[name]
        self.course.props.append(dict(x=x, y=y, z=z, ry=(self.yaw + turn + 180) % 360, id=name, c=list(paints)))
        return self

    def arch(self, block, reach, height, ahead=0, lintel=None):
        self.fill(block, -reach, (0, height), ahead).fill(block, reach, (0, height), ahead)
        return self.fill(block if lintel is None else lintel, (-reach, reach), height + 1, ahead)


class Pad(Frame):
    """A piece of floor. It counts from the middle of its first row."""

    def __init__(self, frame, length, width):
        super().__init__(frame.course, frame.origin, frame.yaw)
        self.last, self.reach = length - 1, width // 2

    def middle(self):
        return self.moved(ahead=self.last // 2)

    def sides(self, name, every=1, first=0, **how):
        for ahead in range(first, self.last + 1, every):
            self.prop(name, -self.reach, ahead, **how).prop(name, self.reach, ahead, **how)
        return self

    def corners(self, name, **how):
        return self.sides(name, every=max(self.last, 1), **how)

    def rails(self, name):
        for ahead in range(self.last + 1):
            self.prop(name, -self.reach, ahead, turn=LEFT).prop(name, self.reach, ahead, turn=RIGHT)
        return self

    def scatter(self, *names, clear=1):
        """One of each, away from the lanes through the middle."""
        taken = {(prop["x"], prop["y"], prop["z"]) for prop in self.course.props} | self.course.blocks.keys()
        cells = [(r, a) for r in range(-self.reach, self.reach + 1) for a in range(self.last + 1)
                 if abs(r) > clear and abs(a - self.last // 2) > 1 and self.at(r, 1, a) not in taken]
        for name, (right, ahead) in zip(names, self.course.random.sample(cells, min(len(names), len(cells)))):
            self.prop(name, right, ahead, turn=self.course.random.choice((0, 90, 180, 270)))
        return self


def island(*layers):
    """An underside that tapers like a torn-out clod."""
    def build(pad):
        for depth, block in enumerate(layers, 1):
            for right in range(-pad.reach, pad.reach + 1):
                for ahead in range(pad.last + 1):
                    inside = min(pad.reach - abs(right), ahead, pad.last - ahead)
                    if depth <= 1 + inside + pad.course.random.choice((0, 0, 1)) and \
                            pad.at(right, 1 - depth, ahead) in pad.course.blocks:
                        pad.fill(block, right, -depth, ahead, keep=True)
    return build


def column(block, bottom):
    """An underside that goes straight down to a height."""
    return lambda pad: pad.fill(block, (-pad.reach, pad.reach), (bottom - pad.origin[1], -1), (0, pad.last), keep=True)


def bare(pad):
    pass


class Course:
    def __init__(self, name, top, under, running=False, featured=False, **paints):
        self.name, self.featured = name, featured
        self.file = name.lower().replace(" ", "-")
        self.top, self.under, self.running, self.paints = top, under, running, paints
        self.random = random.Random(name)
        self.blocks, self.props, self.route = {}, [], []
        self.world = Frame(self)
        self.last_pad = None
        self.end = self.world.moved(ahead=-3)  # The last cell laid, looking the way on.
        self.view, self.camera = (), {}

    def note(self, action, point, run=None):
        self.route.append(dict(action=action, x=round(point[0], 1), y=point[1] + 1, z=round(point[2], 1),
                               run=self.running if run is None else run))

    # The way

    def lay(self, frame, length, width, top=None, under=None):
        pad = self.last_pad = Pad(frame, length, width)
        pad.fill(self.top if top is None else top, (-pad.reach, pad.reach), 0, (0, pad.last))
        (under or self.under)(pad)
        self.end = pad.moved(ahead=pad.last)
        return pad

    def start(self, length=7, width=7, **look):
        """The start box stands on its third row, at the origin."""
        return self.lay(self.end.moved(ahead=1), length, width, **look).prop("ArrowFloor", 0, min(5, length - 1))

    def pad(self, length=1, width=1, gap=0, up=0, side=0, **look):
        frame = self.end.moved(side, up, gap + 1)
        if gap or up > 0:
            self.note("walk", self.end.at(ahead=0.4 if gap else -0.4))
            self.note("jump", frame.origin, self.running or math.hypot(gap + 0.6, side) + up / 2 > LONGEST_WALKING_JUMP + 0.1)
        else:
            self.note("walk", self.end.origin)
        return self.lay(frame, length, width, **look)

    def hops(self, *jumps, size=1, **look):
        """Small pads, each a (gap, up, side) on from the last."""
        return [self.pad(size, size | 1, *jump, **look) for jump in jumps]

    def turn(self, degrees):
        """In the middle of the last pad."""
        middle = self.last_pad.middle().moved(turn=degrees)
        self.note("walk", middle.origin)
        self.end = middle.moved(ahead=self.last_pad.reach)
        if self.last_pad.reach:
            middle.prop("ArrowFloor")
            sign = "ArrowLeft" if degrees == LEFT else "ArrowRight"
            self.last_pad.prop(sign, 0, self.last_pad.last)

    def checkpoint(self, length=5, width=5, marker="Flag", **where):
        pad = self.pad(length, width, **where)
        reach = min(pad.reach, 1)
        pad.fill(B.Checkpoint, (-reach, reach), 0, (pad.last // 2 - 1, pad.last // 2))
        if pad.reach > 1:
            pad.corners(marker, paints=(P.Sky, P.White) if marker == "Flag" else None)
        return pad

    def ramp(self, rows, width=3, down=False, **look):
        self.note("walk", self.end.origin)
        for _ in range(rows):
            row = self.lay(self.end.moved(up=-down, ahead=1), 1, width, **look)
            for right in range(-row.reach, row.reach + 1):
                row.prop("Ramp", right, turn=180 * down)
            self.end = row.moved(up=not down)

    def beam(self, rows):
        self.note("walk", self.end.origin)
        for ahead in range(1, rows + 1):
            self.end.prop("Beam", 0, ahead, up=0)
        self.end = self.end.moved(ahead=rows)

    def platform(self, name, up, ahead):
        self.note("walk", self.end.origin)
        self.end.prop(name, 0, 1, up=0)
        self.note("board", self.end.at(ahead=1.5))
        self.end = self.end.moved(up=up, ahead=ahead + 2)
        self.note("ride", self.end.at(ahead=-0.5))

    def ferry(self):
        self.platform("PlatformHorizontal", 0, 4)

    def lift(self):
        self.platform("PlatformVertical", 4, 0)

    def portal(self, pair, frame, right, up, ahead, length=5, width=5, **look):
        """A doorway at the end of the last pad, and the pad that it leads to."""
        def doorway(sill, back):
            sill.arch(frame, 1, 2).fill(B.Black, (-1, 1), (0, 3), back).fill(B.Portal1 + pair - 1, up=1)

        self.note("walk", self.end.at(ahead=-1))
        doorway(self.end, 1)
        self.note("enter", self.end.origin)
        pad = self.lay(self.end.moved(right, up, ahead), length, width, **look)
        doorway(pad, -1)
        return pad

    def finish(self, gate=B.Gold, length=7, width=7, **where):
        pad = self.pad(length, width, **where)
        line = pad.last - 3
        pad.fill(B.Finish, (1 - pad.reach, pad.reach - 1), 0, (line, line + 1))
        pad.arch(gate, pad.reach, 4, line, B.Finish)
        for right in (-pad.reach, pad.reach):
            pad.prop("Flag", right, line, up=6)
        self.note("enter", pad.at(ahead=line))
        return pad

    # The view

    def around(self, count, heights, distances=(8, 18), apart=9):
        """Places for scenery beside the way and clear of it."""
        way = [(step["x"], step["y"], step["z"]) for step in self.route]
        way += [tuple((a + b) / 2 for a, b in zip(one, other)) for one, other in zip(way, way[1:])]
        view = [tuple(a + (b - a) * share for a, b in zip(*self.view)) for share in (0, 0.2, 0.4)]
        places = []
        for _ in range(count * 100):
            x, y, z = self.random.choice(way)
            angle, distance = self.random.uniform(0, math.tau), self.random.uniform(*distances)
            x, z = round(x + distance * math.sin(angle)), round(z + distance * math.cos(angle))
            if len(places) < count and all(math.hypot(x - a, z - b) >= distances[0] for a, _, b in way + view) and \
                    all(math.hypot(x - a, z - b) >= apart for a, _, b in places):
                places.append((x, round(y) + self.random.randint(*heights), z))
        return [Frame(self, place) for place in places]

    def islets(self, count, top, layers, *props, heights=(-5, 3)):
        for place in self.around(count, heights):
            radius = self.random.uniform(1.8, 3.2)
            place.disc(top, radius, rough=0.4)
            for depth, block in enumerate(layers, 1):
                place.disc(block, radius + 0.5 - depth * 0.85, -depth, rough=0.3)
            for right, ahead in self.random.sample(((-1, -1), (1, 0), (0, 1), (-1, 1)), 2):
                place.prop(self.random.choice(props), right, ahead)

    def clouds(self, count, heights=(-11, -7), distances=(6, 22)):
        for place in self.around(count, heights, distances):
            place = place.moved(turn=self.random.choice((0, 90)))
            place.fill(B.Cloud, (-3, 2), 0, (-1, 1), True).fill(B.Cloud, (-1, 1), 0, (-2, 2), True)
            place.fill(B.Cloud, (-1, 1), 1, (-1, 0), True)

    def lake(self, block, shore, height, reach):
        """Under all that has been laid so far."""
        ground = {(x, z) for x, _, z in self.blocks}

        def within(distance):
            steps = range(-distance, distance + 1)
            offsets = [(a, b) for a in steps for b in steps if math.hypot(a, b) <= distance + 0.3]
            return {(x + a, z + b) for x, z in ground for a, b in offsets}

        water = within(reach)
        for x, z in sorted(within(reach + 1)):
            self.world.fill(block if (x, z) in water else shore, x, height, z, keep=True)

    def picture(self, eye, target):
        """Where the course's picture is taken from. Scenery keeps out of the way."""
        self.view = eye, target
        x, y, z = (b - a for a, b in zip(eye, target))
        pitch, yaw = math.degrees(math.atan2(-y, math.hypot(x, z))), math.degrees(math.atan2(x, z))
        self.camera = dict(zip("xyz", eye), rx=round(pitch % 360, 1), ry=round(yaw % 360, 1), rz=0)

    def map(self):
        return dict(data=[dict(x=x, y=y, z=z, i=block) for (x, y, z), block in sorted(self.blocks.items())],
                    props=self.props, spawn=dict(x=0, y=1, z=0, r=0), cam=self.camera,
                    miny=min(y for _, y, _ in self.blocks), testStatus="FinishTestComplete")
