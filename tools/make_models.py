#!/usr/bin/env python3
"""Writes the game's figures and pickups as glTF 2.0 binaries (assets/models/*.glb) with the standard library.

Every figure shares one skeleton (the joint names below) and one set of clips, named as the
animation controllers name their clips and states: idle, walk, run, punch, punch2, kick, kick2,
hit, react, death, climb, jump, dance, fire, cut. The renderer picks a clip by the name the game
plays, so an artist can replace a model by exporting one with the same joint and clip names.

Coordinates are glTF's: metres, +Y up, the figure faces +Z (its left hand is on +X), feet at 0.
Meshes are boxes in vertex colours, each bound to one joint, so a figure costs one draw call.

    python3 tools/make_models.py [OUT_DIR]      (default: assets/models)
"""
import json
import math
import os
import struct
import sys

# name, parent, rest offset from the parent
JOINTS = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 1.0, 0)),
    ("Body", "Hips", (0, 0.22, 0)),
    ("Head", "Body", (0, 0.5, 0)),
    ("LeftArm", "Body", (0.29, 0.44, 0)),
    ("LeftForeArm", "LeftArm", (0, -0.32, 0)),
    ("RightArm", "Body", (-0.29, 0.44, 0)),
    ("RightForeArm", "RightArm", (0, -0.32, 0)),
    ("LeftLeg", "Hips", (0.12, -0.04, 0)),
    ("LeftShin", "LeftLeg", (0, -0.46, 0)),
    ("RightLeg", "Hips", (-0.12, -0.04, 0)),
    ("RightShin", "RightLeg", (0, -0.46, 0)),
]
JOINT_INDEX = {name: i for i, (name, _, _) in enumerate(JOINTS)}


def joint_rest_positions():
    out = {}
    for name, parent, offset in JOINTS:
        base = out[parent] if parent else (0, 0, 0)
        out[name] = tuple(b + o for b, o in zip(base, offset))
    return out


REST = joint_rest_positions()


def box(joint, center, size, color, turn_x=0.0):
    """A box in model space bound to `joint`; `turn_x` tilts it (degrees about x, a cap's peak)."""
    return (joint, center, size, color, turn_x)


def figure_parts(p):
    """The boxes of a figure from its palette `p` (a dict of colours and options)."""
    skin, top, legs, shoes = p["skin"], p["top"], p["legs"], p["shoes"]
    sleeve = p.get("sleeve", top)
    parts = []
    # Torso, optionally in bands (the cellmates' stripes).
    bands = p.get("bands")
    if bands:
        n = len(bands)
        for i, c in enumerate(bands):
            h = 0.5 / n
            parts.append(box("Body", (0, 1.19 + h * (i + 0.5), 0), (0.46, h + 0.002, 0.26), c))
    else:
        parts.append(box("Body", (0, 1.44, 0), (0.46, 0.5, 0.26), top))
    parts.append(box("Hips", (0, 1.06, 0), (0.4, 0.2, 0.24), p.get("belt", legs)))
    parts.append(box("Body", (0, 1.72, 0), (0.13, 0.08, 0.13), skin))  # neck
    # Head with a face that reads from the level camera: eyes, brows, nose, mouth, ears.
    hy = 1.88
    parts.append(box("Head", (0, hy, 0), (0.27, 0.3, 0.27), skin))
    for side in (-1, 1):
        parts.append(box("Head", (0.065 * side, hy + 0.02, 0.136), (0.06, 0.05, 0.01), (0.97, 0.97, 0.95)))
        parts.append(box("Head", (0.065 * side, hy + 0.02, 0.142), (0.03, 0.035, 0.01), (0.08, 0.06, 0.05)))
        parts.append(box("Head", (0.065 * side, hy + 0.065, 0.138), (0.08, 0.02, 0.012), p.get("hair", (0.1, 0.07, 0.05))))
        parts.append(box("Head", (0.14 * side, hy, 0), (0.03, 0.08, 0.06), skin))
    parts.append(box("Head", (0, hy - 0.02, 0.145), (0.045, 0.06, 0.03), [c * 0.9 for c in skin]))
    parts.append(box("Head", (0, hy - 0.085, 0.137), (0.09, 0.02, 0.01), (0.45, 0.12, 0.1)))
    hat = p.get("hat")
    if hat == "cap":  # a peaked cap with a badge
        parts.append(box("Head", (0, hy + 0.16, -0.005), (0.29, 0.09, 0.29), p["capColor"]))
        parts.append(box("Head", (0, hy + 0.125, 0.17), (0.27, 0.025, 0.12), [c * 0.6 for c in p["capColor"]], -8))
        parts.append(box("Head", (0, hy + 0.17, 0.147), (0.06, 0.05, 0.01), p.get("badge", (0.95, 0.78, 0.2))))
    elif hat == "helmet":
        parts.append(box("Head", (0, hy + 0.15, 0), (0.32, 0.12, 0.32), p["capColor"]))
        parts.append(box("Head", (0, hy + 0.09, 0), (0.34, 0.03, 0.34), p["capColor"]))
    elif hat == "long":  # long hair down the back
        parts.append(box("Head", (0, hy + 0.15, -0.01), (0.29, 0.05, 0.29), p["hair"]))
        parts.append(box("Head", (0, hy - 0.02, -0.125), (0.29, 0.36, 0.05), p["hair"]))
        for side in (-1, 1):
            parts.append(box("Head", (0.14 * side, hy + 0.02, -0.03), (0.03, 0.28, 0.2), p["hair"]))
    else:  # short hair
        parts.append(box("Head", (0, hy + 0.155, -0.01), (0.28, 0.04, 0.28), p.get("hair", (0.1, 0.07, 0.05))))
        parts.append(box("Head", (0, hy + 0.06, -0.13), (0.28, 0.2, 0.03), p.get("hair", (0.1, 0.07, 0.05))))
    if p.get("patch"):  # the jumpsuit's number patch, or a badge on the chest
        parts.append(box("Body", (0.1, 1.54, 0.133), (0.12, 0.08, 0.01), p["patch"]))
    if p.get("collar"):
        parts.append(box("Body", (0, 1.67, 0.06), (0.3, 0.05, 0.16), p["collar"]))
    if p.get("skirt"):
        parts.append(box("Hips", (0, 0.9, 0), (0.46, 0.36, 0.32), p["skirt"]))
    # Arms: sleeve, forearm, hand; a hand is a fist a little wider than the wrist.
    for side, name in ((1, "Left"), (-1, "Right")):
        x = 0.29 * side
        parts.append(box(name + "Arm", (x, 1.5, 0), (0.13, 0.34, 0.14), sleeve))
        parts.append(box(name + "ForeArm", (x, 1.2, 0), (0.11, 0.3, 0.12), p.get("forearm", sleeve)))
        parts.append(box(name + "ForeArm", (x, 1.0, 0.01), (0.12, 0.12, 0.13), skin))
        lx = 0.12 * side
        parts.append(box(name + "Leg", (lx, 0.74, 0), (0.17, 0.46, 0.18), legs))
        parts.append(box(name + "Shin", (lx, 0.3, 0), (0.15, 0.44, 0.16), p.get("shins", legs)))
        parts.append(box(name + "Shin", (lx, 0.05, 0.04), (0.16, 0.1, 0.28), shoes))
    return parts


def rgb(h):
    return tuple(((h >> s) & 255) / 255.0 for s in (16, 8, 0))


SKIN = rgb(0xE0AC82)
FIGURES = {
    # the hero: an orange jumpsuit with a white number patch
    "hero": dict(skin=SKIN, top=rgb(0xFF8C1A), legs=rgb(0xF27C12), shoes=rgb(0x2A2A2A), patch=(0.95, 0.95, 0.95),
                 belt=rgb(0xC85A0C), hair=rgb(0x2B1B10)),
    # guards: a grey-blue shirt, dark trousers, a peaked cap
    "guard": dict(skin=rgb(0xD29A70), top=rgb(0x6F8AA6), legs=rgb(0x2C3440), shoes=rgb(0x151515), hat="cap",
                  capColor=rgb(0x2C3440), belt=rgb(0x121212), patch=rgb(0xE8C040), forearm=rgb(0x6F8AA6)),
    # police: a navy uniform, white collar, peaked cap with a gold badge
    "police": dict(skin=rgb(0xC68B62), top=rgb(0x1B2A5C), legs=rgb(0x141C3A), shoes=rgb(0x0C0C0C), hat="cap",
                   capColor=rgb(0x141C3A), collar=rgb(0xE8E8F0), belt=rgb(0x0A0A0A), patch=rgb(0xF2C53D)),
    # cellmates: black and white stripes
    "cellmate": dict(skin=rgb(0xC99066), bands=[rgb(0xEDEDED), rgb(0x202020)] * 3, top=rgb(0xEDEDED),
                     sleeve=rgb(0x202020), legs=rgb(0x3A3A3A), shins=rgb(0xEDEDED), shoes=rgb(0x4A3020),
                     hair=rgb(0x5A3A1A)),
    # gangsters: a black suit over a white shirt, bare-headed, slicked hair
    "gangster": dict(skin=rgb(0xC08A60), top=rgb(0x1A1A1E), legs=rgb(0x1A1A1E), shoes=rgb(0x5A2E14), collar=rgb(0xF0F0F0),
                     belt=rgb(0x101012), patch=rgb(0xB01E28), hair=rgb(0x0E0A08)),
    # marshals: a tan shirt, brown trousers, a brown cap with a silver star
    "marshal": dict(skin=rgb(0xCC956A), top=rgb(0xC8A46A), legs=rgb(0x5A3E22), shoes=rgb(0x2A1A0E), hat="cap",
                    capColor=rgb(0x4A321C), badge=rgb(0xD8D8E0), belt=rgb(0x2A1A0E), patch=rgb(0xD8D8E0)),
    # soldiers: olive with a helmet
    "soldier": dict(skin=rgb(0xB9835C), top=rgb(0x55603A), legs=rgb(0x444C2E), shoes=rgb(0x201A12), hat="helmet",
                    capColor=rgb(0x3C4428), belt=rgb(0x2A2A1A)),
    # zombies: grey-green skin in torn grey clothes
    "zombie": dict(skin=rgb(0x8FA36E), top=rgb(0x6A665E), legs=rgb(0x4A4640), shoes=rgb(0x2A2622), hair=rgb(0x2E3324),
                   forearm=rgb(0x8FA36E)),
    # the girl: a red dress and long hair
    "girl": dict(skin=rgb(0xEDC09A), top=rgb(0xD0304A), legs=rgb(0xEDC09A), shoes=rgb(0x7A1F2E), hat="long",
                 hair=rgb(0x4A2A14), skirt=rgb(0xB02640), forearm=rgb(0xEDC09A)),
}


# --- clips: per joint, keys of (time 0..1, Euler degrees xyz); the hips may also move ---------

def keys(*pairs):
    return list(pairs)


def walk_clip(amp, bend, lean, arm_bend):
    s = [0.0, 0.25, 0.5, 0.75, 1.0]
    w = [0, 1, 0, -1, 0]
    leg = lambda sign: [(t, (-amp * sign * v, 0, 0)) for t, v in zip(s, w)]
    shin = lambda sign: [(t, (bend * max(0.0, sign * v) + bend * 0.2, 0, 0)) for t, v in zip(s, w)]
    arm = lambda sign: [(t, (amp * 0.8 * sign * v, 0, 0)) for t, v in zip(s, w)]
    bob = [(t, (0, 1.0 + 0.03 * abs(v) - 0.03, 0)) for t, v in zip(s, [1, 0, 1, 0, 1])]
    return {
        "LeftLeg": leg(1), "RightLeg": leg(-1), "LeftShin": shin(-1), "RightShin": shin(1),
        "LeftArm": arm(-1), "RightArm": arm(1),
        "LeftForeArm": [(0, (-arm_bend, 0, 0))], "RightForeArm": [(0, (-arm_bend, 0, 0))],
        "Body": [(0, (lean, 0, 0))], "Hips@t": bob,
    }


def strike(part, reach, other=None, body=None, fore=None):
    """A blow: out to `reach` (Euler) at 40 % and back."""
    c = {part: [(0, (0, 0, 0)), (0.4, reach), (0.7, reach), (1, (0, 0, 0))]}
    if other:
        c.update(other)
    if body:
        c["Body"] = [(0, (0, 0, 0)), (0.4, body), (0.7, body), (1, (0, 0, 0))]
    if fore:
        c[fore[0]] = [(0, fore[1]), (0.4, (0, 0, 0)), (0.7, (0, 0, 0)), (1, fore[1])]
    return c


GUARD_ARMS = {"LeftArm": [(0, (-35, 0, 0))], "LeftForeArm": [(0, (-80, 0, 0))],
              "RightArm": [(0, (-35, 0, 0))], "RightForeArm": [(0, (-80, 0, 0))]}


def punch(side):
    arm, other = ("RightArm", "Left") if side == "Right" else ("LeftArm", "Right")
    c = strike(arm, (-90, 0, 0), body=(0, -20 if side == "Right" else 20, 0), fore=(side + "ForeArm", (-90, 0, 0)))
    c[other + "Arm"] = [(0, (-35, 0, 0))]
    c[other + "ForeArm"] = [(0, (-80, 0, 0))]
    return c


def kick(side):
    leg = side + "Leg"
    c = strike(leg, (-85, 0, 0), body=(-12, 0, 0), fore=(side + "Shin", (70, 0, 0)))
    c.update({"LeftArm": [(0, (-30, 0, 20))], "RightArm": [(0, (-30, 0, -20))]})
    return c


CLIPS = {
    "idle": {"Body": [(0, (0, 0, 0)), (0.5, (3, 0, 0)), (1, (0, 0, 0))],
             "LeftArm": [(0, (0, 0, 6)), (0.5, (0, 0, 9)), (1, (0, 0, 6))],
             "RightArm": [(0, (0, 0, -6)), (0.5, (0, 0, -9)), (1, (0, 0, -6))],
             "Head": [(0, (0, -5, 0)), (0.5, (0, 5, 0)), (1, (0, -5, 0))]},
    "walk": walk_clip(30, 25, 3, 15),
    "run": walk_clip(55, 70, 12, 80),
    "punch": punch("Right"),
    "punch2": punch("Left"),
    "kick": kick("Right"),
    "kick2": kick("Left"),
    "hit": {"Body": [(0, (0, 0, 0)), (0.3, (-18, 8, 0)), (1, (0, 0, 0))],
            "Head": [(0, (0, 0, 0)), (0.3, (-30, 0, 0)), (1, (0, 0, 0))],
            "LeftArm": [(0, (0, 0, 0)), (0.3, (-40, 0, 30)), (1, (0, 0, 0))],
            "RightArm": [(0, (0, 0, 0)), (0.3, (-40, 0, -30)), (1, (0, 0, 0))]},
    "death": {"Hips": [(0, (0, 0, 0)), (0.35, (-40, 0, 0)), (0.7, (-90, 0, 0)), (1, (-90, 0, 0))],
              "Hips@t": [(0, (0, 1.0, 0)), (0.35, (0, 0.75, -0.2)), (0.7, (0, 0.16, -0.3)), (1, (0, 0.16, -0.3))],
              "LeftArm": [(0, (0, 0, 0)), (0.7, (-160, 0, 30)), (1, (-160, 0, 30))],
              "RightArm": [(0, (0, 0, 0)), (0.7, (-160, 0, -30)), (1, (-160, 0, -30))],
              "LeftLeg": [(0, (0, 0, 0)), (0.7, (0, 0, 10)), (1, (0, 0, 10))],
              "RightLeg": [(0, (0, 0, 0)), (0.7, (0, 0, -10)), (1, (0, 0, -10))],
              "Head": [(0, (0, 0, 0)), (0.7, (0, 30, 0)), (1, (0, 30, 0))]},
    "climb": {"LeftArm": [(0, (-170, 0, 0)), (0.5, (-140, 0, 0)), (1, (-170, 0, 0))],
              "RightArm": [(0, (-140, 0, 0)), (0.5, (-170, 0, 0)), (1, (-140, 0, 0))],
              "LeftLeg": [(0, (-40, 0, 0)), (0.5, (0, 0, 0)), (1, (-40, 0, 0))],
              "RightLeg": [(0, (0, 0, 0)), (0.5, (-40, 0, 0)), (1, (0, 0, 0))],
              "LeftShin": [(0, (60, 0, 0)), (0.5, (10, 0, 0)), (1, (60, 0, 0))],
              "RightShin": [(0, (10, 0, 0)), (0.5, (60, 0, 0)), (1, (10, 0, 0))]},
    "jump": {"LeftArm": [(0, (0, 0, 0)), (0.5, (-150, 0, 10)), (1, (0, 0, 0))],
             "RightArm": [(0, (0, 0, 0)), (0.5, (-150, 0, -10)), (1, (0, 0, 0))],
             "LeftLeg": [(0, (0, 0, 0)), (0.5, (-50, 0, 0)), (1, (0, 0, 0))],
             "RightLeg": [(0, (0, 0, 0)), (0.5, (-50, 0, 0)), (1, (0, 0, 0))],
             "LeftShin": [(0, (0, 0, 0)), (0.5, (90, 0, 0)), (1, (0, 0, 0))],
             "RightShin": [(0, (0, 0, 0)), (0.5, (90, 0, 0)), (1, (0, 0, 0))],
             "Hips@t": [(0, (0, 1.0, 0)), (0.5, (0, 1.35, 0)), (1, (0, 1.0, 0))]},
    "dance": {"LeftArm": [(0, (0, 0, 120)), (0.5, (0, 0, 150)), (1, (0, 0, 120))],
              "RightArm": [(0, (0, 0, -150)), (0.5, (0, 0, -120)), (1, (0, 0, -150))],
              "Hips": [(0, (0, -15, 0)), (0.5, (0, 15, 0)), (1, (0, -15, 0))],
              "Head": [(0, (0, 0, 10)), (0.5, (0, 0, -10)), (1, (0, 0, 10))]},
    "fire": {"LeftArm": [(0, (-85, -25, 0)), (0.2, (-95, -25, 0)), (1, (-85, -25, 0))],
             "RightArm": [(0, (-90, 10, 0)), (0.2, (-100, 10, 0)), (1, (-90, 10, 0))],
             "Body": [(0, (0, 0, 0)), (0.2, (-4, 0, 0)), (1, (0, 0, 0))]},
    "cut": {"RightArm": [(0, (-150, 0, 0)), (0.5, (-40, 0, 0)), (1, (-150, 0, 0))],
            "RightForeArm": [(0, (-30, 0, 0)), (0.5, (0, 0, 0)), (1, (-30, 0, 0))],
            "Body": [(0, (-5, 0, 0)), (0.5, (12, -10, 0)), (1, (-5, 0, 0))],
            "LeftArm": [(0, (-30, 0, 15))]},
}
CLIPS["react"] = CLIPS["hit"]
CLIPS["attack"] = CLIPS["punch"]
# Zombies walk with their arms out.
ZOMBIE_WALK = dict(walk_clip(20, 20, 8, 10))
ZOMBIE_WALK.update({"LeftArm": [(0, (-80, 0, 5)), (0.5, (-70, 0, 5)), (1, (-80, 0, 5))],
                    "RightArm": [(0, (-70, 0, -5)), (0.5, (-80, 0, -5)), (1, (-70, 0, -5))],
                    "LeftForeArm": [(0, (0, 0, 0))], "RightForeArm": [(0, (0, 0, 0))]})


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def quat_from_euler(deg):
    """Rotation about x, then y, then z (degrees), as a quaternion (x, y, z, w)."""
    hx, hy, hz = (math.radians(a) * 0.5 for a in deg)
    qx = (math.sin(hx), 0, 0, math.cos(hx))
    qy = (0, math.sin(hy), 0, math.cos(hy))
    qz = (0, 0, math.sin(hz), math.cos(hz))
    return quat_mul(qz, quat_mul(qy, qx))


# --- glTF binary ---------------------------------------------------------------------------------

class Writer:
    def __init__(self):
        self.bin = bytearray()
        self.views, self.accessors = [], []

    def add(self, fmt, items, comp, kind, count, minmax=None, target=None, normalized=False):
        while len(self.bin) % 4:
            self.bin.append(0)
        offset = len(self.bin)
        for it in items:
            self.bin += struct.pack("<" + fmt, *(it if isinstance(it, (tuple, list)) else (it,)))
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.bin) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": comp, "count": count, "type": kind}
        if normalized:
            acc["normalized"] = True
        if minmax:
            acc["min"], acc["max"] = minmax
        self.accessors.append(acc)
        return len(self.accessors) - 1


FACES = [  # normal, then the four corners (signs) in counter-clockwise order seen from outside
    ((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)]),
    ((-1, 0, 0), [(-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)]),
    ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)]),
    ((0, -1, 0), [(-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)]),
    ((0, 0, 1), [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]),
    ((0, 0, -1), [(1, -1, -1), (-1, -1, -1), (-1, 1, -1), (1, 1, -1)]),
]


def rotate_x(v, deg):
    a = math.radians(deg)
    x, y, z = v
    return (x, y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a))


def build_mesh(parts):
    positions, normals, colors, joints, weights, indices = [], [], [], [], [], []
    for joint, center, size, color, turn in parts:
        for normal, corners in FACES:
            base = len(positions)
            for c in corners:
                local = rotate_x(tuple(s * 0.5 * k for s, k in zip(size, c)), turn)
                positions.append(tuple(a + b for a, b in zip(center, local)))
                normals.append(rotate_x(normal, turn))
                colors.append(tuple(round(min(max(c, 0.0), 1.0) * 255) for c in color) + (255,))
                joints.append((JOINT_INDEX[joint], 0, 0, 0))
                weights.append((255, 0, 0, 0))
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return positions, normals, colors, joints, weights, indices


def write_figure(path, palette, clips):
    w = Writer()
    positions, normals, colors, joints, weights, indices = build_mesh(figure_parts(palette))
    lo = [min(p[i] for p in positions) for i in range(3)]
    hi = [max(p[i] for p in positions) for i in range(3)]
    n = len(positions)
    attributes = {
        "POSITION": w.add("3f", positions, 5126, "VEC3", n, (lo, hi), 34962),
        "NORMAL": w.add("3f", normals, 5126, "VEC3", n, None, 34962),
        "COLOR_0": w.add("4B", colors, 5121, "VEC4", n, None, 34962, normalized=True),
        "JOINTS_0": w.add("4B", joints, 5121, "VEC4", n, None, 34962),
        "WEIGHTS_0": w.add("4B", weights, 5121, "VEC4", n, None, 34962, normalized=True),
    }
    index_acc = w.add("H", indices, 5123, "SCALAR", len(indices), None, 34963)

    # Nodes: 0 the figure, 1 its mesh, then the joints.
    nodes = [{"name": "Figure", "children": [1, 2]}, {"name": "Mesh", "mesh": 0, "skin": 0}]
    first = len(nodes)
    for name, parent, offset in JOINTS:
        node = {"name": name}
        if any(offset):
            node["translation"] = list(offset)
        nodes.append(node)
    for i, (name, parent, _) in enumerate(JOINTS):
        if parent:
            nodes[first + JOINT_INDEX[parent]].setdefault("children", []).append(first + i)
    inverse_bind = []
    for name, _, _ in JOINTS:
        x, y, z = REST[name]
        inverse_bind.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1))
    ibm = w.add("16f", inverse_bind, 5126, "MAT4", len(JOINTS))

    animations = []
    for clip_name, channels in clips.items():
        samplers, chans = [], []
        for target, ks in channels.items():
            joint, channel = (target[:-2], "translation") if target.endswith("@t") else (target, "rotation")
            if len(ks) == 1:  # a held pose
                ks = [(0, ks[0][1]), (1, ks[0][1])]
            times = [float(t) for t, _ in ks]
            t_acc = w.add("f", times, 5126, "SCALAR", len(times), ([min(times)], [max(times)]))
            if channel == "rotation":
                values = [quat_from_euler(v) for _, v in ks]
                v_acc = w.add("4f", values, 5126, "VEC4", len(values))
            else:
                values = [tuple(v) for _, v in ks]
                v_acc = w.add("3f", values, 5126, "VEC3", len(values))
            samplers.append({"input": t_acc, "output": v_acc, "interpolation": "LINEAR"})
            chans.append({"sampler": len(samplers) - 1, "target": {"node": first + JOINT_INDEX[joint], "path": channel}})
        animations.append({"name": clip_name, "samplers": samplers, "channels": chans})

    doc = {
        "asset": {"version": "2.0", "generator": "cellbreak tools/make_models.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": nodes,
        "meshes": [{"name": "Figure", "primitives": [{"attributes": attributes, "indices": index_acc}]}],
        "skins": [{"joints": [first + i for i in range(len(JOINTS))], "inverseBindMatrices": ibm, "skeleton": first}],
        "animations": animations,
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    write_glb(path, doc, w.bin)


def write_glb(path, doc, binary):
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(binary) + b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, total))
        f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        f.write(struct.pack("<II", len(binary), 0x004E4942) + binary)


# --- props: pickups drawn whole, turning and bobbing where they lie -------------------------------
# Each is a list of (centre, size, colour, Euler degrees) boxes in metres, the prop's middle at 0.

RED, STEEL, WOOD, GOLD = rgb(0xD9401A), rgb(0xA8ADB5), rgb(0x7A4A22), rgb(0xFFC21F)
MONEY, BAND, PAPER, INK = rgb(0x2E9A3A), rgb(0xEDE3A0), rgb(0xF4F2E6), rgb(0x2A44A0)

PROPS = {
    # a crowbar: a long shaft with a hook at one end and a flat claw at the other
    "Rod": [((0, 0, 0), (0.07, 1.1, 0.07), RED, (0, 0, 75)),
            ((-0.56, 0.2, 0), (0.07, 0.22, 0.07), RED, (0, 0, 20)),
            ((-0.62, 0.3, 0), (0.07, 0.12, 0.07), RED, (0, 0, -40)),
            ((0.55, -0.13, 0), (0.1, 0.05, 0.08), STEEL, (0, 0, 75))],
    # a hammer: a wooden handle and a steel head with a claw
    "Hammer": [((0, -0.08, 0), (0.08, 0.62, 0.08), WOOD, (0, 0, 0)),
               ((0, -0.34, 0), (0.1, 0.12, 0.1), rgb(0x2A2A2A), (0, 0, 0)),
               ((0.04, 0.27, 0), (0.36, 0.13, 0.13), STEEL, (0, 0, 0)),
               ((-0.2, 0.3, 0), (0.1, 0.06, 0.12), STEEL, (0, 0, -25)),
               ((0.25, 0.27, 0), (0.05, 0.16, 0.16), STEEL, (0, 0, 0))],
    # a key: a round bow with a hole, a shaft and two teeth
    "Key": [((-0.2, 0, 0), (0.26, 0.06, 0.04), GOLD, (0, 0, 0)),
            ((-0.2, 0, 0), (0.06, 0.26, 0.04), GOLD, (0, 0, 0)),
            ((-0.2, 0, 0), (0.2, 0.2, 0.04), GOLD, (0, 0, 45)),
            ((-0.2, 0, 0), (0.07, 0.07, 0.05), rgb(0x3A2A10), (0, 0, 0)),
            ((0.1, 0, 0), (0.4, 0.05, 0.04), GOLD, (0, 0, 0)),
            ((0.22, -0.07, 0), (0.05, 0.1, 0.04), GOLD, (0, 0, 0)),
            ((0.3, -0.06, 0), (0.05, 0.08, 0.04), GOLD, (0, 0, 0))],
    # a bundle of cash: three wads of notes and a paper band
    "Cash": [((0, -0.08, 0), (0.5, 0.07, 0.26), MONEY, (0, 0, 0)),
             ((0.02, 0, 0.01), (0.5, 0.07, 0.26), MONEY, (0, 8, 0)),
             ((0, 0.08, 0), (0.5, 0.07, 0.26), MONEY, (0, -5, 0)),
             ((0, 0.08, 0), (0.1, 0.08, 0.27), BAND, (0, -5, 0)),
             ((0.18, 0.121, 0), (0.08, 0.005, 0.08), rgb(0x1E6A26), (0, -5, 0))],
    # notes: two sheets of paper with lines of writing
    "Notes": [((0, 0, 0), (0.36, 0.5, 0.02), PAPER, (0, 0, 6)),
              ((0.05, -0.02, 0.02), (0.36, 0.5, 0.02), PAPER, (0, 0, -8)),
              ((0.05, 0.14, 0.032), (0.26, 0.03, 0.005), INK, (0, 0, -8)),
              ((0.05, 0.07, 0.032), (0.26, 0.03, 0.005), INK, (0, 0, -8)),
              ((0.05, 0.0, 0.032), (0.26, 0.03, 0.005), INK, (0, 0, -8)),
              ((0.05, -0.07, 0.032), (0.2, 0.03, 0.005), INK, (0, 0, -8)),
              ((0.05, -0.16, 0.032), (0.14, 0.03, 0.005), rgb(0xC02020), (0, 0, -8))],
}


def rotate(v, euler):
    """About x, then y, then z (degrees)."""
    x, y, z = v
    ax, ay, az = (math.radians(a) for a in euler)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    return (x, y, z)


def write_prop(path, name, parts):
    """A prop without a skeleton: one mesh on one node, named after the prop."""
    positions, normals, colors, indices = [], [], [], []
    for center, size, color, euler in parts:
        for normal, corners in FACES:
            base = len(positions)
            for c in corners:
                local = rotate(tuple(s * 0.5 * k for s, k in zip(size, c)), euler)
                positions.append(tuple(a + b for a, b in zip(center, local)))
                normals.append(rotate(normal, euler))
                colors.append(tuple(round(min(max(c, 0.0), 1.0) * 255) for c in color) + (255,))
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    w = Writer()
    lo = [min(p[i] for p in positions) for i in range(3)]
    hi = [max(p[i] for p in positions) for i in range(3)]
    n = len(positions)
    attributes = {
        "POSITION": w.add("3f", positions, 5126, "VEC3", n, (lo, hi), 34962),
        "NORMAL": w.add("3f", normals, 5126, "VEC3", n, None, 34962),
        "COLOR_0": w.add("4B", colors, 5121, "VEC4", n, None, 34962, normalized=True),
    }
    index_acc = w.add("H", indices, 5123, "SCALAR", len(indices), None, 34963)
    doc = {
        "asset": {"version": "2.0", "generator": "cellbreak tools/make_models.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [{"attributes": attributes, "indices": index_acc}]}],
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    write_glb(path, doc, w.bin)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "models")
    os.makedirs(out, exist_ok=True)
    for name, palette in FIGURES.items():
        clips = dict(CLIPS)
        if name == "zombie":
            clips["walk"] = ZOMBIE_WALK
        write_figure(os.path.join(out, name + ".glb"), palette, clips)
        print("wrote", os.path.join(out, name + ".glb"))
    for name, parts in PROPS.items():
        write_prop(os.path.join(out, name + ".glb"), name, parts)
        print("wrote", os.path.join(out, name + ".glb"))


if __name__ == "__main__":
    main()
