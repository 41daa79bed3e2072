"""The models of the level dressing that make_models.py writes besides its own: the stores, the
kitchen, the stairs, the roof and the climbing wall with its climbing point, and the bonus yard's fans, flag, targets,
crate and launcher head.

Each model fills the box of the shapes the level builds for its prop (see tools/README.md), so
its parts keep to that box. The game's x is the file's -x; a backed prop has its back on +Z.
"""
import math

from make_models import BLACK, DARK, GREY, STEEL2, WHITE, WOOD, YELLOW, Parts, rgb, single

PLANK, PLANK_DARK, STENCIL = rgb(0xA8743E), rgb(0x6E4522), rgb(0x2A1E14)
CONCRETE, NOSING, DRUM_RED = rgb(0x8A8A8E), rgb(0xF2C21A), rgb(0xA8281C)
CARDBOARD, TAPE, TILE = rgb(0xB08450), rgb(0xD8C08A), rgb(0xE4E6E2)


def place(p, q, center, turn=0.0):
    """Adds the parts `q` to `p`, turned `turn` degrees about y and moved to `center`."""
    a = math.radians(turn)
    spin = lambda v: (v[0] * math.cos(a) + v[2] * math.sin(a), v[1], -v[0] * math.sin(a) + v[2] * math.cos(a))
    base = len(p.positions)
    p.positions += [tuple(c + k for c, k in zip(center, spin(v))) for v in q.positions]
    p.normals += [spin(n) for n in q.normals]
    p.colors += q.colors
    p.indices += [base + i for i in q.indices]
    return p


def crate(edge):
    """A wooden crate of side `edge` about its middle: a box of planks with a darker frame on its
    edges, a cross brace and a stencilled mark on each upright side."""
    p = Parts()
    e, rim = edge, edge * 0.1
    p.box((0, 0, 0), (e * 0.98, e * 0.98, e * 0.98), PLANK)
    for k in (-1, 1):  # the planks' joints
        for side in (-1, 1):
            p.box((0, k * e / 6, side * e / 2), (e * 0.96, 0.015, 0.012), PLANK_DARK)
            p.box((side * e / 2, k * e / 6, 0), (0.012, 0.015, e * 0.96), PLANK_DARK)
    for sx in (-1, 1):  # the frame on its twelve edges
        for sy in (-1, 1):
            p.box((0, sy * (e - rim) / 2, sx * (e - rim) / 2), (e, rim, rim), PLANK_DARK)
            p.box((sx * (e - rim) / 2, sy * (e - rim) / 2, 0), (rim, rim, e), PLANK_DARK)
            p.box((sx * (e - rim) / 2, 0, sy * (e - rim) / 2), (rim, e, rim), PLANK_DARK)
    brace = e * 1.2
    for side in (-1, 1):
        p.box((0, 0, side * e / 2), (rim, brace, rim * 0.6), PLANK_DARK, (0, 0, 45))
        p.box((side * e / 2, 0, 0), (rim * 0.6, brace, rim), PLANK_DARK, (45, 0, 0))
        p.box((e * 0.18, e * 0.3, side * (e / 2 + 0.004)), (e * 0.22, e * 0.08, 0.01), STENCIL)
    return p


def crates():
    """Three crates stacked as the level's crates stand (the game's x mirrored)."""
    p = Parts()
    place(p, crate(0.8), (0.25, 0.4, 0))
    place(p, crate(0.6), (-0.45, 0.3, 0.15), -20)
    place(p, crate(0.6), (0.2, 1.1, 0.05), 12)
    return p


def barrel():
    """An oil drum, 0.56 round and 0.9 high: ribs, a rim, a lid with its bung and a hazard band."""
    p = Parts()
    p.prism((0, 0.45, 0), 0.27, 0.88, DRUM_RED, segments=14)
    for y in (0.02, 0.3, 0.6, 0.88):
        p.prism((0, y, 0), 0.28, 0.04, rgb(0x7E1E14), segments=14)
    p.prism((0, 0.45, 0), 0.275, 0.12, YELLOW, segments=14)
    p.prism((0, 0.9, 0), 0.25, 0.01, rgb(0x4A4A4E), segments=14)
    p.prism((0.12, 0.905, 0.05), 0.04, 0.02, DARK)
    return p


def bench():
    """A bench against the wall: three slats on two steel frames joined by a foot bar."""
    p = Parts()
    for z in (-0.12, 0.0, 0.12):
        p.box((0, 0.45, z - 0.25), (1.7, 0.06, 0.11), PLANK)
    for x in (-0.7, 0.7):
        p.box((x, 0.22, -0.25), (0.06, 0.44, 0.06), STEEL2)
        p.box((x, 0.4, -0.25), (0.06, 0.05, 0.36), STEEL2)
        p.box((x, 0.02, -0.25), (0.08, 0.04, 0.34), DARK)
    p.box((0, 0.1, -0.25), (1.4, 0.04, 0.04), STEEL2)
    return p


def pipes():
    """Two pipes along the wall under the ceiling, a tile long: flanged joints, a valve wheel and
    the bracket that holds them."""
    p = Parts()
    green, red = rgb(0x5E7466), rgb(0x9C2A1E)
    p.prism((0, -0.3, -0.12), 0.08, 2.0, green, axis="x", segments=10)
    p.prism((0, -0.55, -0.1), 0.05, 2.0, red, axis="x", segments=10)
    for x in (-0.6, 0.6):
        p.prism((x, -0.3, -0.12), 0.1, 0.06, rgb(0x48584E), axis="x", segments=10)
        p.prism((x, -0.55, -0.1), 0.065, 0.05, rgb(0x6E1E14), axis="x", segments=10)
    p.box((0, -0.42, -0.06), (0.06, 0.4, 0.12), DARK)
    for a in (0, 60, 120):  # a valve wheel on the green pipe's front
        p.box((-0.3, -0.3, -0.2), (0.16, 0.02, 0.02), YELLOW, (0, 0, a))
    p.box((0, -0.22, -0.06), (0.02, 0.02, 0.12), DARK)
    return p


def stairs():
    """A concrete flight along the wall, rising to the game's east (the file's -x), yellow
    nosings on each step and a steel rail on posts along its open side."""
    p = Parts()
    for i in range(10):
        h = 0.3 * (i + 1)
        x = 0.9 - 0.2 * i
        p.box((x, h / 2, -0.55), (0.2, h, 1.1), CONCRETE)
        p.box((x, h - 0.004, -0.55), (0.2, 0.01, 1.1), rgb(0x76767A))
        p.box((x + 0.08, h + 0.005, -0.55), (0.04, 0.02, 1.08), NOSING)
    rail = lambda x: 2.2 + (-0.1 - x) * math.tan(math.radians(52))  # its height over x
    for i in (1, 4, 7):  # the rail's posts on the open side
        x, h = 0.9 - 0.2 * i, 0.3 * (i + 1)
        p.box((x, (h + rail(x)) / 2, -1.08), (0.04, rail(x) - h, 0.04), STEEL2)
    p.box((-0.1, 2.2, -1.08), (2.2, 0.05, 0.05), STEEL2, (0, 0, -52))
    p.box((0.85, 0.75, -1.08), (0.05, 1.4, 0.05), STEEL2)
    return p


def shelf():
    """A steel store shelf: uprights, three boards, boxes taped shut, cans and a tub."""
    p = Parts()
    for x in (-0.8, 0.8):
        for z in (-0.03, -0.47):
            p.box((x, 1.0, z), (0.05, 2.0, 0.05), rgb(0x5E6670))
        p.box((x, 1.0, -0.25), (0.02, 0.04, 0.44), rgb(0x5E6670))
    for y in (0.3, 1.0, 1.7):
        p.box((0, y, -0.25), (1.6, 0.04, 0.5), STEEL2)
        p.box((0, y, -0.5), (1.6, 0.06, 0.01), rgb(0xD06020))  # the boards' orange edges
    for center, size in (((0.4, 0.5, -0.25), (0.5, 0.36, 0.4)), ((-0.25, 0.47, -0.25), (0.4, 0.3, 0.4)),
                         ((-0.2, 1.88, -0.25), (0.8, 0.32, 0.4))):
        p.box(center, size, CARDBOARD)
        p.box((center[0], center[1] + size[1] / 2, center[2]), (0.08, 0.01, size[2] + 0.01), TAPE)
        p.box((center[0] + size[0] * 0.2, center[1], center[2] - size[2] / 2 - 0.004), (size[0] * 0.3, size[1] * 0.3, 0.01), WHITE)
    for x, color in ((0.5, rgb(0xB02A1E)), (0.3, rgb(0xB02A1E)), (0.12, rgb(0x2A6AB0))):
        p.prism((x, 1.15, -0.25), 0.06, 0.26, color, segments=8)
        p.prism((x, 1.28, -0.25), 0.055, 0.01, STEEL2, segments=8)
    p.prism((-0.3, 1.15, -0.25), 0.07, 0.26, WHITE, segments=8)
    p.prism((-0.3, 1.29, -0.25), 0.06, 0.02, rgb(0x2A8A3A), segments=8)
    return p


def stove():
    """The kitchen's stove under its hood: oven door with a window and a handle, knobs, two
    burners glowing, a pot; the hood as it hangs under a 3 m ceiling (a level of another height
    stretches it onto its own)."""
    p, g = Parts(), Parts()
    p.box((0, 0.45, -0.36), (1.3, 0.9, 0.72), rgb(0xB8BCC2))
    p.box((0, 0.92, -0.36), (1.3, 0.04, 0.72), BLACK)
    p.box((0, 0.5, -0.725), (1.0, 0.5, 0.01), DARK)
    p.box((0, 0.52, -0.732), (0.6, 0.26, 0.01), rgb(0x2A2420))
    p.box((0, 0.8, -0.74), (0.8, 0.04, 0.04), STEEL2)
    for x in (-0.45, -0.15, 0.15, 0.45):
        p.prism((x, 0.87, -0.735), 0.035, 0.03, DARK, axis="z")
    for x in (-0.3, 0.3):
        p.prism((x, 0.945, -0.3), 0.16, 0.01, DARK, segments=10)
        g.prism((x, 0.952, -0.3), 0.12, 0.005, rgb(0xFF5A1E), segments=10)
    p.prism((0.3, 1.08, -0.3), 0.18, 0.26, STEEL2, segments=12)  # the pot, the game's west burner
    p.prism((0.3, 1.21, -0.3), 0.17, 0.01, rgb(0x6A6E74), segments=12)
    for x in (0.08, 0.52):
        p.box((x, 1.16, -0.3), (0.06, 0.03, 0.04), DARK)
    hood = 3.0 - 0.55
    p.box((0, hood - 0.1, -0.35), (1.3, 0.15, 0.7), STEEL2)
    p.box((0, hood + 0.07, -0.3), (0.9, 0.2, 0.5), STEEL2)
    p.box((0, hood + 0.14, -0.2), (0.4, 0.035, 0.3), rgb(0x8C939C))
    p.box((0, hood - 0.18, -0.35), (1.2, 0.01, 0.6), DARK)
    return p, g


def counter():
    """A kitchen worktop on cupboards, tiled, with a chopping board and a pot on it, and a shelf
    of jars on brackets above."""
    p = Parts()
    wood = rgb(0x8A5A34)
    p.box((0, 0.44, -0.32), (1.9, 0.88, 0.64), wood)
    p.box((0, 0.05, -0.63), (1.86, 0.1, 0.02), DARK)  # the kick board
    for x in (-0.48, 0.48):
        p.box((x, 0.48, -0.645), (0.9, 0.72, 0.01), rgb(0x9C6A40))
        p.box((x + (0.34 if x < 0 else -0.34), 0.7, -0.66), (0.04, 0.16, 0.03), STEEL2)
    p.box((0, 0.48, -0.645), (0.02, 0.74, 0.015), DARK)
    p.box((0, 0.9, -0.33), (1.92, 0.05, 0.66), TILE)
    for x in (-0.64, -0.32, 0.0, 0.32, 0.64):
        p.box((x, 0.926, -0.33), (0.01, 0.002, 0.66), rgb(0xA8AAA8))
    p.prism((0.5, 1.0, -0.35), 0.15, 0.16, STEEL2, segments=12)
    p.box((0.5, 1.07, -0.35), (0.36, 0.02, 0.03), DARK)
    p.box((-0.3, 0.935, -0.35), (0.4, 0.02, 0.28), rgb(0xC89A5C))
    p.box((-0.3, 0.95, -0.35), (0.03, 0.01, 0.2), STEEL2)
    p.box((0, 1.8, -0.16), (1.8, 0.04, 0.3), wood)
    for x in (-0.75, 0.75):
        p.box((x, 1.72, -0.06), (0.04, 0.14, 0.1), DARK)
    for x, color in ((0.3, WHITE), (0.0, WHITE), (-0.4, rgb(0xC02820))):
        p.prism((x, 1.9, -0.16), 0.06, 0.14 if color == WHITE else 0.18, color, segments=8)
        p.prism((x, 1.98 if color == WHITE else 2.0, -0.16), 0.05, 0.02, rgb(0x6A4A2A), segments=8)
    return p


def mess_table():
    """A steel-legged table with a bench on each side and trays of food on it."""
    p = Parts()
    top = rgb(0x9A6A3C)
    p.box((0, 0.76, 0), (1.8, 0.06, 0.8), top)
    p.box((0, 0.725, 0), (1.7, 0.02, 0.7), rgb(0x5E6670))
    for x in (-0.8, 0.8):
        p.box((x, 0.37, 0), (0.06, 0.74, 0.06), STEEL2)
        p.box((x, 0.04, 0), (0.08, 0.08, 1.5), STEEL2)  # the foot joining table and benches
    for z in (-0.68, 0.68):
        p.box((0, 0.45, z), (1.8, 0.05, 0.3), top)
        for x in (-0.75, 0.75):
            p.box((x, 0.22, z), (0.05, 0.44, 0.2), STEEL2)
    for x, z in ((0.5, -0.18), (-0.1, 0.18), (-0.6, 0.18)):
        p.box((x, 0.8, z), (0.4, 0.02, 0.28), rgb(0xB8BCC2))
        p.box((x - 0.08, 0.815, z), (0.14, 0.02, 0.14), rgb(0xD8C070))   # mash
        p.box((x + 0.1, 0.815, z - 0.04), (0.1, 0.02, 0.1), rgb(0x6A8A3A))  # greens
        p.box((x + 0.1, 0.82, z + 0.08), (0.12, 0.03, 0.06), rgb(0x8A4A2A))  # bread
    return p


def roof_vent():
    """A roof's vent: a steel housing with louvres on its front and a turbine cap on a short neck."""
    p = Parts()
    p.box((0, 0.35, 0), (0.9, 0.7, 0.9), rgb(0x9EA4AC))
    p.box((0, 0.71, 0), (0.94, 0.03, 0.94), STEEL2)
    for y in (0.38, 0.46, 0.54, 0.62):
        p.box((0, y, 0.455), (0.7, 0.05, 0.02), DARK, (-30, 0, 0))
    p.prism((0, 0.8, 0), 0.14, 0.2, STEEL2, segments=10)
    p.prism((0, 0.92, 0), 0.25, 0.16, rgb(0xB4BAC2), segments=12)
    for k in range(12):
        a = 2 * math.pi * k / 12
        p.box((0.25 * math.cos(a), 0.92, 0.25 * math.sin(a)), (0.02, 0.16, 0.06), DARK, (0, -math.degrees(a) + 30, 0))
    p.prism((0, 1.015, 0), 0.275, 0.03, rgb(0x5A5E64), segments=12)
    return p


def roof_hatch():
    """A roof hatch low enough to walk over: a concrete curb, a tread-plate lid, hinges and a handle."""
    p = Parts()
    p.box((0, 0.04, 0), (1.5, 0.08, 1.5), rgb(0x6A6A6E))
    p.box((0, 0.09, 0), (1.1, 0.04, 1.1), rgb(0x9CA2AA))
    for k in range(-3, 4):  # the tread plate's ridges
        p.box((0.15 * k, 0.112, 0), (0.02, 0.006, 1.0), rgb(0x7E848C), (0, 45, 0))
    for z in (-0.3, 0.3):
        p.box((-0.53, 0.11, z), (0.08, 0.03, 0.16), DARK)
    p.box((0.4, 0.115, 0), (0.06, 0.02, 0.5), YELLOW)
    return p


def holds():
    """A climbing wall's holds in bright colours, big enough to read from the level camera, in two
    staggered columns, and a blue crash mat at its foot."""
    p = Parts()
    red, blue, yellow, green = rgb(0xD8302A), rgb(0x2A62C8), rgb(0xF2C21A), rgb(0x38A048)
    colors = (yellow, red, blue, green)
    for k in range(12):
        x = (0.28 if k % 2 else -0.24) + 0.06 * math.sin(k * 1.7)
        y = 0.35 + 0.22 * k
        w, h = 0.2 + 0.05 * (k % 3), 0.15 + 0.04 * ((k + 1) % 2)
        color, turn = colors[k % 4], (k * 37) % 90 - 45
        p.box((x, y, -0.045), (w, h, 0.09), color, (0, 0, turn))
        p.box((x, y + h * 0.2, -0.08), (w * 0.6, h * 0.45, 0.04), [c * 0.78 for c in color], (0, 0, turn))
    p.box((0, 0.06, -0.5), (1.4, 0.12, 1.0), rgb(0x2A4A9A))
    p.box((0, 0.121, -0.5), (1.36, 0.002, 0.02), rgb(0x1A2A5A))
    return p


def climb_point():
    """Where the climb starts, as a place and not a thing: a green zone 1.9 across painted over the
    floor and the crash mat (lit, to read from afar) and three white chevrons pointing at the wall
    (+Z), its middle at the origin."""
    body, glow = Parts(), Parts()
    green, white, y = rgb(0x2ED060), rgb(0xF4FFF4), 0.135
    body.box((0, y - 0.01, 0), (1.9, 0.01, 1.9), rgb(0x1E5A30))
    for side in (-1, 1):
        glow.box((side * 0.89, y, 0), (0.12, 0.012, 1.9), green)
        glow.box((0, y, side * 0.89), (1.9, 0.012, 0.12), green)
    for k in range(3):
        z = -0.5 + 0.45 * k
        for side in (-1, 1):
            glow.box((side * 0.19, y + 0.002, z), (0.5, 0.012, 0.12), white, (0, side * 40, 0))
    return body, glow


def fan():
    """A wall fan's blades as the fan turns about y: a hub and two pitched blades, 2.4 across."""
    p = Parts()
    p.prism((0, 0, 0), 0.14, 0.3, DARK, segments=10)
    p.prism((0, 0.16, 0), 0.08, 0.02, STEEL2, segments=10)
    for side in (-1, 1):
        p.box((side * 0.65, 0, 0), (1.0, 0.03, 0.28), rgb(0xB4BAC2), (side * 18, 0, 0))
        p.box((side * 1.13, 0, 0), (0.06, 0.04, 0.24), YELLOW, (side * 18, 0, 0))
    return p


def flag():
    """The yard's flag, 2 long and 1.2 high, flying in folds from its staff on the far end (-Z):
    red, white and red bands and a gold star, seen from both sides."""
    p = Parts()
    folds, h = 6, 0.55
    edge = [(0.05 * (1 if k % 2 else -1), -0.93 + 1.88 * k / folds) for k in range(folds + 1)]
    for lo, hi, color in ((-h, -0.12, rgb(0xC42020)), (-0.12, 0.12, WHITE), (0.12, h, rgb(0xC42020))):
        for (x0, z0), (x1, z1) in zip(edge, edge[1:]):
            n = (z1 - z0, 0, -(x1 - x0))
            length = math.hypot(n[0], n[2])
            n = (n[0] / length, 0, n[2] / length)
            front = [(x0, lo, z0), (x0, hi, z0), (x1, hi, z1), (x1, lo, z1)]
            p.quad(front, n, color)
            p.quad(front[::-1], (-n[0], 0, -n[2]), color)
    p.box((edge[2][0], 0, edge[2][1]), (0.03, 0.16, 0.16), rgb(0xF2C21A), (45, 0, 0))
    p.prism((0, 0, -0.97), 0.03, 1.2, STEEL2, segments=6)
    return p


def target():
    """A shooting target: a round board in red and white rings on an easel of wood, facing the
    yard (-Z), its back legs reaching back 3 m."""
    p = Parts()
    for r, color in ((0.95, WHITE), (0.78, rgb(0xD02020)), (0.58, WHITE), (0.38, rgb(0xD02020)), (0.18, YELLOW)):
        p.prism((0, 1.0, -1.38 - (0.95 - r) * 0.02), r, 0.04, color, axis="z", segments=16)
    p.prism((0, 1.0, -1.33), 0.98, 0.06, rgb(0x3A2A1A), axis="z", segments=16)
    for x in (-0.7, 0.7):
        p.box((x, 0.5, -1.25), (0.08, 1.0, 0.08), WOOD)
        p.box((x, 0.88, 0.12), (0.07, 0.07, 3.28), WOOD, (31, 0, 0))
    p.box((0, 0.06, 0.0), (1.5, 0.06, 2.9), rgb(0x5E4630))
    return p


def launcher_head():
    """The grenade launcher's turning head: a drum on a ring, a launch tube tilted up to its
    front (+Z), an ammunition box, 0.6 across and 0.8 high."""
    p = Parts()
    p.prism((0, 0.06, 0), 0.3, 0.12, DARK, segments=14)
    p.prism((0, 0.3, 0), 0.26, 0.36, rgb(0x6A7078), segments=14)
    p.prism((0, 0.5, 0), 0.22, 0.04, rgb(0x50565E), segments=14)
    p.prism((0, 0.55, 0.02), 0.07, 0.55, GREY, axis="z", euler=(-30, 0, 0))
    p.prism((0, 0.66, 0.24), 0.085, 0.05, BLACK, axis="z", euler=(-30, 0, 0))
    p.box((0.22, 0.35, -0.08), (0.12, 0.16, 0.2), rgb(0x55603A))
    p.box((0.22, 0.44, -0.08), (0.13, 0.02, 0.21), YELLOW)
    p.box((-0.1, 0.62, -0.1), (0.08, 0.12, 0.08), DARK)  # the sight
    return p


def dressing_models():
    models = {name: single(name, make()) for name, make in (
        ("Crates", crates), ("Barrel", barrel), ("Bench", bench), ("Pipes", pipes), ("Stairs", stairs),
        ("Shelf", shelf), ("Counter", counter), ("MessTable", mess_table), ("RoofVent", roof_vent),
        ("RoofHatch", roof_hatch), ("ClimbingHolds", holds), ("Fan", fan), ("Flag", flag), ("Target", target),
        ("LauncherHead", launcher_head))}
    models["Crate"] = single("Crate", place(Parts(), crate(1.0), (0, 0.5, 0)))
    body, glow = stove()
    models["Stove"] = single("Stove", body, glow)
    body, glow = climb_point()
    models["ClimbPoint"] = single("ClimbPoint", body, glow)
    return models
