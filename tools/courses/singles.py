"""Courses that belong to no season."""
from .trail import B, LEFT, P, RIGHT, Course, bare, column, island

RAINBOW = (B.Red, B.Orange, B.Yellow, B.Lime, B.Sky, B.Blue, B.Purple)


def candy_spiral():
    """Twice round a layer cake, up to the cherry."""
    c = Course("Candy Spiral", B.Candy, island(B.Pink), featured=True, Mushroom=(P.Magenta, P.White),
               Tree=(P.Rose, P.White), Lamp=(P.Pink, P.White))
    c.picture((-4, 25, -20), (8, 12, 8))
    sweets = (B.Pink, B.Yellow, B.Teal, B.Purple, B.Orange)
    c.start(5, 5).corners("Lamp")
    # Each side is 16 cells from corner to corner.
    for side in range(8):
        look = dict(top=sweets[side % 5], under=bare)
        if side % 2 == 0:
            c.hops((1, 1, 0), (2, 0, 0), (1, 1, 0), size=2, **look)
        else:
            c.hops((1, 0, 0), (1, 1, 1), (2, 0, 0), (2, 0, -1), **look)
        if side % 2:
            c.checkpoint(gap=1, up=1, marker="Lamp")
        else:
            c.pad(5, 5, gap=1, up=1).corners("Mushroom")
        c.turn(RIGHT)
    c.hops((1, 1, 0), (1, 1, 0), size=2, top=B.Pink, under=bare)
    c.finish(B.Candy, gap=2)
    cake = c.world.moved(8, 0, 8)
    for height in range(-3, 20):
        radius = 5.4 if height < 5 else 4.4 if height < 13 else 3.4
        cake.disc((B.Cloud, B.Dirt, B.Pink, B.Dirt)[height % 4] if height < 19 else B.Cloud, radius, height)
    cake.moved(up=20).dome(B.Red, 1.5, 2).fill(B.Green, up=(2, 3))
    for place in c.around(9, (-9, -3), (9, 16)):
        place.disc(B.Cloud, 2.3).fill(B.Plain, up=(1, 4))
        sweet = c.random.choice(sweets)
        place.fill(sweet, (-2, 2), (6, 8)).fill(sweet, (-1, 1), (5, 9)).fill(B.Candy, (-1, 1), (6, 8))
    return c


def treetop_trail():
    """Beams and lifts from one giant tree to the next."""
    c = Course("Treetop Trail", B.Planks, bare, PlatformVertical=(P.Wood, P.Lime), PlatformHorizontal=(P.Wood, P.Lime))
    c.picture((9, 9, 2), (-6, 3, 22))
    bough = dict(top=B.Leaves, under=island(B.Leaves))

    def trunk(place, crown):
        ground = -9 - place.origin[1]
        place.fill(B.Log, (-1, 1), (ground, -1), (-1, 1), keep=True)
        place.moved(up=ground).disc(B.Grass, 3.6, rough=0.5).prop("Mushroom", 2, 2).prop("Bush", -2, 1)
        place.moved(up=ground - 1).dome(B.Dirt, 3, -2)
        place.moved(up=crown).dome(B.Leaves, 3.6, 2)

    def tree_house(pad):
        middle = pad.middle()
        for right in (-2, 2):
            for ahead in (-2, 2):
                middle.fill(B.Log, right, (0, 5), ahead)
        trunk(middle, 6)
        return pad

    tree_house(c.start(5, 5))
    c.pad(6, 3).rails("Fence")
    c.hops((2, 0, 0), (2, 1, 1), size=3, **bough)
    tree_house(c.pad(5, 5, gap=2))
    c.turn(LEFT)
    c.beam(6)
    c.pad(3, 3).prop("Lantern", 1, 0)
    c.lift()
    trunk(c.checkpoint(marker="Lantern").middle(), -7)
    c.turn(RIGHT)
    c.hops((2, 0, 0), (2, 0, -1), (2, -1, 1), top=B.Log, under=island(B.Log, B.Log))
    c.pad(1, 1, gap=2)
    c.beam(4)
    tree_house(c.pad(5, 5))
    c.ferry()
    trunk(c.checkpoint(marker="Lantern").middle(), -3)
    c.turn(RIGHT)
    c.hops((2, 1, 0), (3, 0, 1), (2, 1, -1), size=2, **bough)
    c.pad(1, 1, gap=2)
    c.beam(5)
    c.pad(3, 3)
    trunk(c.finish(B.Log, gap=3).middle(), -3)
    for place in c.around(9, (-4, 2), (9, 15), apart=11):
        trunk(place, 0)
    return c


def rooftop_rush():
    """Flat out across a city's roofs, never on the same level twice."""
    def storeys(wall):
        return column(lambda x, y, z: B.Sky if y % 3 == 0 and (x + z) % 2 else wall, -14)

    c = Course("Rooftop Rush", B.Grey, storeys(B.Brick), running=True, featured=True, Ramp=(P.Yellow, P.Charcoal),
               Beam=(P.Red,))
    c.picture((6, 10, -4), (-3, -3, 24))
    walls = (B.Brick, B.Plain, B.Sandstone, B.Metal, B.Teal)

    def roof(length, width, lay=c.pad, **where):
        return lay(length, width, under=storeys(c.random.choice(walls)), **where)

    def crates(pad, *cells):
        for right, ahead in cells:
            pad.fill(B.Crate, right, 1, ahead)

    crates(c.start(9, 7).corners("Lamp"), (-3, 4), (-3, 5), (3, 6))
    roof(7, 5, gap=3, up=-1).corners("Cone")
    crates(roof(7, 7, gap=3, side=2), (3, 1), (-3, 4))
    c.pad(1, 3, up=1, top=B.Crate, under=bare)
    roof(5, 5, gap=2, up=1).scatter("Cone", "Cone")
    roof(7, 7, c.checkpoint, gap=4, up=-2)
    c.turn(LEFT)
    c.ramp(2, top=B.Metal, under=bare)
    c.pad(2, 3, top=B.Metal, under=bare)
    roof(7, 5, gap=5, up=-3, top=B.Grass).scatter("Tree", "Bush", "Flowers", "Flowers")
    c.beam(7)
    roof(5, 5).corners("Cone")
    c.hops((3, 0, 0), (3, 0, 1), size=3, top=B.Metal, under=column(B.Brick, -14))
    roof(7, 7, c.checkpoint, gap=3)
    c.turn(LEFT)
    roof(5, 5, gap=2, up=1, top=B.BlueGlass)
    roof(5, 5, gap=2, up=1, side=-2).corners("Lamp")
    c.pad(8, 3, top=B.Yellow, under=bare).corners("Cone")
    roof(5, 5, gap=4, up=-1)
    roof(5, 3, gap=4, up=-1)
    roof(9, 7, c.finish, gap=5, up=-3)
    for place in c.around(11, (-4, 7), (9, 15), apart=10):
        c.lay(place.moved(ahead=-2), 5, 5, under=storeys(c.random.choice(walls))).prop("Lamp", 1, 1)
    c.clouds(12, (-12, -11), (4, 14))
    return c


def prism_falls():
    """Downhill all the way: long leaps from one rainbow to the next."""
    c = Course("Prism Falls", B.Cloud, island(B.Cloud, B.Cloud), running=True, Crystal=(P.Lilac, P.White))
    c.picture((8, 4, -3), (-1, 2, 16))

    def ribbon(length, **where):
        pad = c.pad(length, 7, under=bare, **where)
        for right, block in enumerate(RAINBOW, -3):
            pad.fill(block, right, 0, (0, pad.last))

    def rainbow(place):
        for right in range(-10, 11):
            for up in range(11):
                if 0 <= (band := int(10.5 - (right * right + up * up) ** 0.5 + 1) - 1) < 6:
                    place.fill(RAINBOW[band], right, up, keep=True)
        for right in (-8, 8):
            place.moved(right, -1).disc(B.Cloud, 3.6).disc(B.Cloud, 2.3, -1)

    def cascade(*jumps, size):
        for block, jump in zip(RAINBOW, jumps):
            c.pad(size, 3, *jump, top=block, under=bare)

    c.start(7, 7).corners("Crystal")
    rainbow(c.end.moved(ahead=9))
    ribbon(12)
    cascade((3, -1, 0), (4, -2, 1), (4, -2, -2), (4, -1, 1), size=4)
    c.checkpoint(7, 7, gap=4, up=-2, marker="Crystal")
    c.turn(RIGHT)
    ribbon(7)
    rainbow(c.end.moved(up=-2, ahead=4))
    ribbon(7, gap=5, up=-3)
    c.hops((4, -1, 0), (4, -1, 2), (4, -1, -2), size=3, top=B.Glass, under=bare)
    c.checkpoint(7, 7, gap=4, up=-2, marker="Crystal")
    c.turn(RIGHT)
    cascade(*[(3, -1, side) for side in (0, 2, -2, 2, -2, 2, -2)], size=2)
    ribbon(9, gap=4, up=-2)
    rainbow(c.finish(length=9, gap=6, up=-5).moved(ahead=10))
    c.clouds(20, (-8, 3), (8, 20))
    return c


def acid_works():
    """Tight spots: low pipes, catwalks and barrel tops over the vats."""
    c = Course("Acid Works", B.Metal, column(B.Grey, -1), Beam=(P.Yellow,),
               PlatformHorizontal=(P.Yellow, P.Charcoal), Lamp=(P.Lime, P.Charcoal))
    c.picture((8, 10, 4), (-6, 0, 20))

    def hazard(x, y, z):
        return B.Yellow if (x + y + z) % 2 else B.Black

    def pipe(rows):
        pad = c.pad(rows, 1)
        for ahead in range(rows):
            pad.arch(hazard if ahead in (0, rows - 1) else B.Glass if ahead % 3 else B.Metal, 1, 2, ahead)

    def spill(pad, ahead):
        pad.fill(B.Acid, (-pad.reach, pad.reach), 0, (ahead, ahead + 1))

    def vat(place):
        place = place.moved(up=-1 - place.origin[1])
        height = c.random.randint(4, 8)
        for level in range(height):
            place.disc(B.Acid if level % 3 == 1 else B.Metal, 2.3, level)
        place.disc(hazard, 2.3, height).disc(B.Acid, 1.5, height, keep=False)

    c.start(7, 5).corners("Lamp")
    pipe(7)
    for _ in range(2):
        c.pad(3, 5).corners("Cone")
        spill(c.last_pad, 3)
        c.pad(1, 5, gap=2, top=hazard)
    c.checkpoint(marker="Lamp")
    c.turn(LEFT)
    c.hops((2, 0, 0), (1, 1, 1), (2, 0, -1), (2, 0, -1), top=B.Crate)
    c.pad(3, 3, gap=2, top=hazard)
    c.beam(5)
    c.pad(1, 1)
    c.turn(LEFT)
    c.beam(4)
    c.checkpoint(marker="Lamp")
    pipe(6)
    c.pad(2, 3, top=hazard)
    c.ferry()
    c.pad(3, 3, top=hazard)
    c.hops((1, 1, 0), (1, 1, 0), (3, 0, 0), top=B.Crate)
    c.checkpoint(gap=2, marker="Lamp")
    c.turn(LEFT)
    c.hops((3, -1, 0), (3, -1, 1), (3, 0, -1), top=B.Orange)
    c.finish(hazard, gap=3).scatter("Cone", "Cone")
    for place in c.around(8, (0, 0), (6, 8)):
        vat(place)
    c.lake(B.Acid, B.Grey, -1, 4)
    return c


COURSES = [candy_spiral, treetop_trail, rooftop_rush, prism_falls, acid_works]
