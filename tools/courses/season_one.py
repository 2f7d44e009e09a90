"""The first season: each course teaches one thing, and the last asks for all of them."""
from .trail import B, LEFT, P, RIGHT, Course, bare, column, island


def first_steps():
    """Dead straight, and every gap has a floor: holding forward and jump gets anyone to the end."""
    c = Course("First Steps", B.Grass, island(B.Dirt, B.Dirt, B.Stone, B.Stone), featured=True)
    c.picture((-9, 8, 2), (2, 1, 22))

    def meadow(length, width=9, **where):
        pad = c.pad(length, width, **where)
        return pad.fill(B.Sand, (-1, 1), 0, (0, pad.last))

    def brook(rows):
        c.end.fill(B.Sky, (-4, 4), -1, (1, rows)).fill(B.Stone, (-3, 3), -2, (1, rows))

    def bridge(rows):
        return c.pad(rows, 3, top=B.Planks, under=bare).rails("Fence")

    c.start(12, 9).fill(B.Sand, (-1, 1), 0, (0, 11)).prop("Tree", -3, 9).prop("Tree", 4, 10) \
        .scatter("Flowers", "Flowers", "Bush", "Mushroom", "Flowers", "Flowers")
    bridge(6)
    meadow(7).scatter("Tree", "Flowers", "Bush", "Flowers").prop("ArrowFloor", 0, 5)
    meadow(6, up=1).scatter("Flowers", "Mushroom", "Tree")
    meadow(7, up=1).scatter("Tree", "Bush", "Flowers").prop("ArrowFloor", 0, 5)
    brook(1)
    meadow(6, gap=1).scatter("Flowers", "Flowers", "Bush")
    c.ramp(2, top=B.Planks, under=bare)
    bridge(4)
    c.checkpoint(7, 9).arch(B.Log, 3, 4, 5, B.Leaves).scatter("Flowers", "Flowers", "Bush")
    orchard = meadow(11, 11, up=-1).sides("Tree", 5)
    cottage = orchard.moved(9, 0, 5)
    cottage.disc(B.Grass, 4.6).moved(up=-1).dome(B.Dirt, 4, -3)
    cottage.fill(B.Planks, (-2, 2), (1, 3), (-2, 2)).fill(B.BlueGlass, -2, 2, (-1, 1)).fill(B.BlueGlass, 0, 2, -2)
    for level in range(4):
        cottage.fill(B.Red, (-3, 3), 4 + level, (level - 3, 3 - level))
    brook(2)
    meadow(6, gap=2).scatter("Flowers", "Mushroom", "Bush")
    bridge(6)
    for _ in range(3):
        meadow(4, 7, up=1).prop("Lamp", -2, 1).prop("Lamp", 2, 1)
    c.finish(length=9, width=9).fill(B.Finish, (-1, 1), (1, 2), 8).scatter("Flowers", "Flowers", "Flowers", "Flowers")
    c.islets(14, B.Grass, (B.Dirt, B.Dirt, B.Stone), "Tree", "Tree", "Bush", "Flowers")
    c.clouds(10)
    return c


def blossom_hop():
    """Real gaps and the first corners, through a garden in the sky."""
    c = Course("Blossom Hop", B.Grass, island(B.Dirt, B.Stone, B.Stone), Tree=(P.Pink, P.Walnut),
               Beam=(P.Red,), Fence=(P.Red,), Flowers=(P.White, P.Green, P.Yellow))
    c.picture((-8, 7, -3), (6, 1, 18))
    stone = dict(top=B.Cobble, under=island(B.Stone))

    def gate(pad, ahead):
        pad.arch(B.Red, 2, 3, ahead).fill(B.Black, (-3, 3), 5, ahead).fill(B.Red, (-3, 3), 4, ahead)

    def old_tree(place):
        place.disc(B.Grass, 3.3).moved(up=-1).dome(B.Dirt, 2.8, -3)
        place.fill(B.Log, up=(1, 5)).moved(up=5).dome(B.Blossom, 3.4, 3)

    gate(c.start(9).scatter("Tree", "Flowers", "Tree", "Flowers"), 7)
    c.hops((1, 0, 0), (1, 0, 1), (2, 0, -1), size=3, **stone)
    c.pad(7, 7, gap=1, up=1).corners("Lantern").scatter("Tree", "Bush")
    c.turn(RIGHT)
    c.hops((2, 0, 0), (1, 1, 0), (2, 0, 1), size=2, **stone)
    c.checkpoint(gap=2)
    c.pad(6, 3, top=B.Red, under=bare).rails("Fence")
    c.pad(7, 7).scatter("Tree", "Tree", "Flowers", "Flowers")
    c.turn(LEFT)
    c.beam(4)
    c.pad(3, 3, **stone).prop("Lantern", 1, 1)
    c.hops((1, 1, 0), (2, 0, -1), (1, 1, -1), size=2, **stone)
    c.checkpoint(7, 7, gap=2).scatter("Tree", "Tree")
    c.turn(LEFT)
    avenue = c.pad(10, 5, top=B.Cobble)
    for ahead in (1, 4, 7):
        gate(avenue, ahead)
    c.hops((1, 0, 0), (1, 0, 0), (1, 0, 1), (2, 0, 0), **stone)
    c.hops((1, 1, 0), (2, 0, -1), size=3, **stone)
    pagoda = c.finish(B.Red, gap=2).moved(ahead=10)
    pagoda.disc(B.Grass, 4.4).moved(up=-1).dome(B.Stone, 4, -3)
    for storey, reach in enumerate((2, 2, 1)):
        pagoda.fill(B.Red, (-reach, reach), (1 + 3 * storey, 2 + 3 * storey), (-reach, reach))
        pagoda.fill(B.Black, (-reach - 1, reach + 1), 3 + 3 * storey, (-reach - 1, reach + 1))
    pagoda.fill(B.Gold, up=(10, 11))
    for place in c.around(9, (-4, 0), (8, 14), apart=12):
        old_tree(place)
    c.clouds(10)
    return c


def dune_dash():
    """Gaps that only a run clears, and a way over the pyramid."""
    c = Course("Dune Dash", B.Sand, island(B.Sandstone, B.Sandstone, B.Orange, B.Sandstone), running=True,
               featured=True, Ramp=(P.Tan, P.Ochre), Pillar=(P.Tan, P.Teal), ArrowFloor=(P.Teal,))
    c.picture((-9, 9, 28), (8, 2, 56))
    ruin = dict(top=B.Orange, under=column(B.Sandstone, -4))

    def runway(length, **where):
        pad = c.pad(length, 5, **where)
        pad.fill(B.Orange, (-2, 2), 0, 0).fill(B.Teal, (-2, 2), 0, pad.last)
        return pad.prop("ArrowFloor", 0, pad.last - 2).prop("ArrowFloor", 0, pad.last - 1)

    c.start(11, 9).scatter("Cactus", "Cactus", "Cactus", "Cactus").arch(B.Sandstone, 3, 4, 9, B.Teal) \
        .fill(B.Teal, (-4, 4), 0, 10)
    runway(7, gap=2).scatter("Cactus")
    runway(7, gap=3).scatter("Cactus", "Cactus")
    runway(8, gap=3, side=2).corners("Pillar")
    foot = c.checkpoint(gap=3, top=B.Sandstone)
    pyramid = foot.moved(ahead=14)
    for level in range(8):
        reach = 9 - level
        pyramid.fill(B.Teal if level == 5 else B.Sandstone, (-reach, reach), level, (-reach, reach))
    pyramid.moved(up=-1).dome(B.Sandstone, 8, -2)
    c.ramp(7, top=B.Sandstone, under=bare)
    c.pad(5, 5, top=B.Gold, under=bare).corners("Torch")
    c.turn(RIGHT)
    c.pad(6, 3, top=B.Sandstone, under=bare)
    c.hops((3, -1, 0), (4, -1, 0), (4, -1, 1), size=3, **ruin)
    c.checkpoint(7, 7, gap=4, up=-1).scatter("Cactus", "Cactus")
    c.turn(RIGHT)
    hall = c.pad(14, 5, top=B.Sandstone)
    for ahead in (1, 5, 9):
        hall.arch(B.Sandstone, 2, 4, ahead, B.Teal).prop("Torch", -2, ahead + 2).prop("Torch", 2, ahead + 2)
    c.hops((3, 0, 0), (3, 0, -2), (3, 0, 2), size=3, **ruin)
    c.checkpoint(gap=3)
    c.turn(LEFT)
    runway(6)
    runway(6, gap=4).scatter("Cactus")
    c.ramp(2, top=B.Sandstone)
    c.pad(2, 3, top=B.Sandstone)
    c.finish(length=9, gap=5, up=-3).scatter("Cactus", "Cactus")
    c.islets(14, B.Sand, (B.Sandstone, B.Orange, B.Sandstone), "Cactus", "Cactus", "Pillar", heights=(-6, 0))
    return c


def frost_ferry():
    """Patience: ferries between the floes, and lifts up the glacier."""
    c = Course("Frost Ferry", B.Snow, island(B.Ice, B.Ice, B.Ice, B.Ice), Pine=(P.Petrol, P.Walnut))
    c.picture((-8, 7, 1), (3, 2, 22))
    ice = dict(top=B.Ice, under=island(B.Ice, B.Ice))

    def snowman(place):
        place.disc(B.Snow, 3.2).moved(up=-1).dome(B.Ice, 2.8, -3)
        place.fill(B.Cloud, (-1, 1), (1, 7), (-1, 1)).fill(B.Red, (-1, 1), 4, (-1, 1)).fill(B.Log, (-3, 3), 3, 0, True)
        place.fill(B.Orange, 0, 6, -2).fill(B.Black, -1, 7, -1).fill(B.Black, 1, 7, -1)
        place.fill(B.Black, (-2, 2), 8, (-2, 2)).fill(B.Black, (-1, 1), (9, 10), (-1, 1))

    c.start(8).scatter("Pine", "Pine", "Crystal").prop("Lantern", -2, 7).prop("Lantern", 2, 7)
    c.ferry()
    snowman(c.pad(5, 5).corners("Pine").moved(9, -1, 8))
    c.hops((2, 0, 0), (2, 0, -1), size=2, **ice)
    c.pad(4, 5, gap=2).prop("Crystal", -2, 1).prop("Crystal", 2, 2)
    c.lift()
    c.checkpoint(7, 7, under=column(B.Ice, -2)).scatter("Pine", "Pine")
    c.turn(LEFT)
    cave = c.pad(8, 5, top=B.Ice)
    for ahead in range(1, 7):
        cave.arch(B.BlueGlass, 3, 3, ahead, B.Snow)
    cave.sides("Crystal", 3, 1)
    c.ferry()
    c.pad(3, 3, **ice)
    c.turn(RIGHT)
    c.ferry()
    c.checkpoint()
    c.hops((2, 0, 0), (1, 1, 1), (2, 0, 0), **ice)
    c.pad(3, 3, gap=2)
    c.lift()
    c.pad(3, 5, under=column(B.Ice, 3)).corners("Lantern")
    c.finish(B.Ice, gap=3).scatter("Pine", "Pine")
    c.islets(14, B.Snow, (B.Ice, B.Ice, B.Ice), "Pine", "Pine", "Crystal")
    c.clouds(8)
    return c


def portal_works():
    """Five workshops, each in the colour of the portal that leads out of it."""
    c = Course("Portal Works", B.Black, island(B.Metal, B.Metal), featured=True, Beam=(P.Silver,))
    c.picture((2, 5, 7), (-1, 3, 20))

    def trim(pad, block, paint):
        for right in (-pad.reach, pad.reach):
            pad.fill(block, right, 0, (0, pad.last))
        return pad.corners("Lamp", paints=(paint, P.Charcoal))

    def leave(pair, block, paint, right, up, ahead, **where):
        trim(c.pad(5, 5, **where), block, paint)
        pad = c.portal(pair, block, right, up, ahead)
        return trim(pad, block, paint).fill(B.Checkpoint, (-1, 1), 0, (2, 3))

    trim(c.start(7, 5), B.Metal, P.White)
    c.hops((2, 0, 0), (2, 1, 0), size=2, top=B.Orange, under=bare)
    leave(1, B.Orange, P.Orange, 14, 3, -20, gap=2)
    c.hops((2, 0, 0), (2, 0, 1), (2, 0, -1), (2, 0, 1), top=B.Blue, under=bare)
    leave(2, B.Blue, P.Sky, -28, 3, -20, gap=2)
    c.beam(5)
    c.pad(2, 3, top=B.Purple, under=bare)
    c.pad(3, 3, gap=3, top=B.Glass, under=bare)
    leave(3, B.Purple, P.Lilac, 7, 4, 6, gap=4)
    c.ferry()
    c.pad(2, 3, top=B.Green, under=bare)
    c.hops((1, 1, 1), (1, 1, -1), top=B.Green, under=bare)
    leave(4, B.Green, P.Lime, 15, -1, -22, gap=2)
    c.hops((3, 0, 0), (3, 0, 1), size=2, top=B.Pink, under=bare)
    c.hops((2, 1, -1), (2, 0, 0), top=B.Pink, under=bare)
    leave(5, B.Pink, P.Pink, -8, -14, -12, gap=3)
    c.hops((3, 0, 0), (4, 0, 0), size=3, top=B.Glass, under=bare)
    c.finish(B.Metal, gap=3)
    for place in c.around(14, (-6, 6), (8, 14)):
        block = c.random.choice((B.Orange, B.Blue, B.Purple, B.Green, B.Pink))
        place.fill(B.Black, (-1, 1), (-2, 2), (-1, 1)).fill(block, (-1, 1), 0, (-1, 1)).prop("Crystal", up=3)
    return c


def magma_keep():
    """Single stones over a lake of lava, the keep's burning hall, and its roof."""
    c = Course("Magma Keep", B.Cobble, column(B.Black, -2), Beam=(P.Charcoal,),
               PlatformHorizontal=(P.Slate, P.Yellow), PlatformVertical=(P.Slate, P.Yellow))
    c.picture((19, 9, 14), (25, 3, 42))

    def tower(place, height):
        place = place.moved(up=-2 - place.origin[1])
        place.fill(B.Cobble, (-1, 1), (0, height), (-1, 1)).fill(B.Lava, (-1, 1), height - 2, 0)
        place.fill(B.Lava, 0, height - 2, (-1, 1)).fill(B.Black, (-2, 2), height + 1, (-2, 2))
        for right in (-2, 0, 2):
            for ahead in (-2, 0, 2):
                place.fill(B.Black, right, height + 2, ahead)
        place.prop("Flag", up=height + 3)

    c.start(7, 5).corners("Torch")
    c.hops((2, 0, 0), (2, 0, 1), (2, 1, -1), (2, 0, -1), (3, 0, 0))
    c.pad(3, 3, gap=2)
    c.beam(5)
    c.checkpoint(marker="Torch")
    c.turn(RIGHT)
    c.hops((3, 0, 0), (2, 1, 1), (3, 0, -1))
    c.pad(3, 3, gap=3)
    c.ferry()
    c.checkpoint(marker="Torch")
    c.turn(LEFT)
    c.pad(3, 3, gap=4)
    hall = c.pad(3, 3)
    c.hops((2, 0, 1), (2, 0, -2), (2, 0, 2), (2, 0, -1))
    c.pad(3, 3, gap=2)
    for ahead in range(1, 19):
        hall.arch(B.Cobble, 4, 4, ahead, B.Black if ahead % 4 == 1 else B.Cobble)
    for right in (-4, 4):
        hall.fill(B.Black, right, (-4, -1), (1, 18))
        for ahead in (4, 8, 12, 16):
            hall.fill(B.Lava, right, (-4, 3), ahead)
        tower(hall.moved(right + right // 4, ahead=1), 12)
    c.checkpoint(marker="Torch")
    c.turn(LEFT)
    c.lift()
    c.pad(3, 3)
    c.hops((1, 1, 0))
    c.pad(3, 3, gap=2, up=1)  # Room for the arrows: from a lone pillar the way on is out of sight.
    c.turn(LEFT)
    c.hops((2, 0, 0), (3, 0, 0), (2, 1, 0))
    c.checkpoint(3, 3, gap=2)
    c.beam(4)
    c.pad(3, 1)
    c.pad(3, 3, gap=4, under=island(B.Black))
    c.turn(RIGHT)
    c.hops((3, 0, 0), (3, 0, 0), under=island(B.Black))
    c.finish(gap=4, under=island(B.Black, B.Black, B.Lava)).corners("Torch")
    for place in c.around(5, (0, 0), (7, 8), apart=16):
        tower(place, c.random.randint(6, 11))
    c.lake(B.Lava, B.Black, -2, 5)
    return c


COURSES = [first_steps, blossom_hop, dune_dash, frost_ferry, portal_works, magma_keep]
