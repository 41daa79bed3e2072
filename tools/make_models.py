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

sys.dont_write_bytecode = True  # importing the dressing's models leaves no cache in tools/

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
    "hero": dict(skin=SKIN, top=rgb(0xE8580C), legs=rgb(0xD44C08), shoes=rgb(0x2A2A2A), patch=(0.95, 0.95, 0.95),
                 belt=rgb(0x9A3A06), hair=rgb(0x2B1B10)),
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


def append_box(positions, normals, colors, indices, center, size, color, turn):
    """One box's faces, turned by `turn` (a function of a vector) about its centre; returns the
    number of corners added."""
    rgba = tuple(round(min(max(c, 0.0), 1.0) * 255) for c in color) + (255,)
    added = 0
    for normal, corners in FACES:
        base = len(positions)
        for c in corners:
            local = turn(tuple(s * 0.5 * k for s, k in zip(size, c)))
            positions.append(tuple(a + b for a, b in zip(center, local)))
            normals.append(turn(normal))
            colors.append(rgba)
            added += 1
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return added


def build_mesh(parts):
    positions, normals, colors, joints, weights, indices = [], [], [], [], [], []
    for joint, center, size, color, turn in parts:
        added = append_box(positions, normals, colors, indices, center, size, color, lambda v: rotate_x(v, turn))
        joints += [(JOINT_INDEX[joint], 0, 0, 0)] * added
        weights += [(255, 0, 0, 0)] * added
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
        append_box(positions, normals, colors, indices, center, size, color, lambda v, e=euler: rotate(v, e))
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



# --- props by role: doors, walls, furniture, lamps, the yard, vehicles and machines ---------------
# Each model is a tree of named nodes, each with its own mesh of boxes and prisms in vertex colours.
# The game fits a prop's model onto the shapes it stands in for (see tools/README.md), so sizes are
# those shapes' sizes in metres. Backed props have their back on +Z and face -Z.

class Parts:
    """Boxes and prisms of one node's mesh, in the node's frame."""

    def __init__(self):
        self.positions, self.normals, self.colors, self.indices = [], [], [], []

    def quad(self, corners, normal, color):
        base = len(self.positions)
        for c in corners:
            self.positions.append(c)
            self.normals.append(normal)
            self.colors.append(tuple(round(min(max(k, 0.0), 1.0) * 255) for k in color) + (255,))
        self.indices += [base, base + 1, base + 2, base, base + 2, base + 3]

    def box(self, center, size, color, euler=(0, 0, 0)):
        append_box(self.positions, self.normals, self.colors, self.indices, center, size, color, lambda v: rotate(v, euler))
        return self

    def prism(self, center, radius, length, color, axis="y", euler=(0, 0, 0), segments=8):
        """A round bar or disc: `segments` sides about `axis`, `length` long."""
        pre = {"x": (0, 0, -90), "y": (0, 0, 0), "z": (90, 0, 0)}[axis]
        place = lambda v: tuple(a + b for a, b in zip(center, rotate(rotate(v, pre), euler)))
        turn = lambda v: rotate(rotate(v, pre), euler)
        h = length * 0.5
        ring = [(radius * math.cos(2 * math.pi * k / segments), radius * math.sin(2 * math.pi * k / segments)) for k in range(segments)]
        for k in range(segments):
            (x0, z0), (x1, z1) = ring[k], ring[(k + 1) % segments]
            mid = 2 * math.pi * (k + 0.5) / segments
            self.quad([place((x0, -h, z0)), place((x0, h, z0)), place((x1, h, z1)), place((x1, -h, z1))],
                      turn((math.cos(mid), 0, math.sin(mid))), color)
        for y, sign in ((h, 1), (-h, -1)):
            base = len(self.positions)
            for x, z in ring:
                self.positions.append(place((x, y, z)))
                self.normals.append(turn((0, sign, 0)))
                self.colors.append(tuple(round(min(max(k, 0.0), 1.0) * 255) for k in color) + (255,))
            for k in range(1, segments - 1):
                self.indices += [base, base + k + 1, base + k] if sign > 0 else [base, base + k, base + k + 1]
        return self


def write_model(path, nodes):
    """`nodes`: (name, parent name or None, translation, Parts or None) in parent-first order."""
    w = Writer()
    gl_nodes, meshes = [], []
    index = {}
    for name, parent, translation, parts in nodes:
        node = {"name": name}
        if any(translation):
            node["translation"] = list(translation)
        if parts is not None and parts.positions:
            pos = parts.positions
            lo = [min(p[i] for p in pos) for i in range(3)]
            hi = [max(p[i] for p in pos) for i in range(3)]
            n = len(pos)
            attributes = {
                "POSITION": w.add("3f", pos, 5126, "VEC3", n, (lo, hi), 34962),
                "NORMAL": w.add("3f", parts.normals, 5126, "VEC3", n, None, 34962),
                "COLOR_0": w.add("4B", parts.colors, 5121, "VEC4", n, None, 34962, normalized=True),
            }
            idx = w.add("H", parts.indices, 5123, "SCALAR", len(parts.indices), None, 34963)
            node["mesh"] = len(meshes)
            meshes.append({"name": name, "primitives": [{"attributes": attributes, "indices": idx}]})
        index[name] = len(gl_nodes)
        gl_nodes.append(node)
        if parent is not None:
            gl_nodes[index[parent]].setdefault("children", []).append(index[name])
    roots = [index[name] for name, parent, _, _ in nodes if parent is None]
    doc = {
        "asset": {"version": "2.0", "generator": "cellbreak tools/make_models.py"},
        "scene": 0,
        "scenes": [{"nodes": roots}],
        "nodes": gl_nodes,
        "meshes": meshes,
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    write_glb(path, doc, w.bin)


def single(name, parts, glow=None, extra=()):
    """A model of one still body, optionally a lit part (`glow`) and more named nodes."""
    nodes = [(name, None, (0, 0, 0), parts)]
    if glow is not None:
        nodes.append(("Glow", name, (0, 0, 0), glow))
    return nodes + [(n, name, t, p) for n, t, p in extra]


BAR, DARK, STEEL2, GREY = rgb(0x3A3F46), rgb(0x16171A), rgb(0x8C939C), rgb(0x7A7C80)
LIGHT, GLASS, YELLOW, BLACK = rgb(0xFFF2C0), rgb(0x24384E), rgb(0xF2C21A), rgb(0x121214)
WHITE, BRICK, CRACK, MORTAR = rgb(0xF0F0EE), rgb(0x9E5236), rgb(0x1C1410), rgb(0xC9B9A8)
GOLD2, DOORGREY = rgb(0xF5B81C), rgb(0xB4BAC2)


def hinges(height, x, thickness):
    """The hinge knuckles of a door on its `x` edge (the file's +x is the game's hinge side)."""
    h = Parts()
    for y in (-0.36 * height, 0.0, 0.36 * height):
        h.prism((x, y, 0), 0.05, 0.22, DARK)
    return h


# Doors are made 2 wide, 3 high and 0.2 thick about their middle; the game stretches them onto
# the doorway's leaf.
W, H, T = 2.0, 3.0, 0.2


def bars_leaf(parts, bars=9):
    """A cell door: a frame of flat steel, round bars you can see through, two cross bars."""
    for y in (-H / 2 + 0.06, H / 2 - 0.06, -0.35, 0.55):
        parts.box((0, y, 0), (W, 0.12, T * 0.7), BAR)
    for x in (-W / 2 + 0.06, W / 2 - 0.06):
        parts.box((x, 0, 0), (0.12, H, T), BAR)
    for k in range(bars):
        x = -W / 2 + 0.12 + (W - 0.24) * (k + 0.5) / bars
        parts.prism((x, 0, 0), 0.035, H - 0.1, BAR)
    return parts


def padlock(parts, x, y, faces=(1, -1), scale=1.0):
    """A big brass padlock with its steel shackle through a hasp, on both faces."""
    for side in faces:
        z = side * (T / 2 + 0.06 * scale)
        parts.box((x, y + 0.14 * scale, z * 0.6), (0.16 * scale, 0.1 * scale, 0.04), DARK)       # the hasp
        parts.box((x, y - 0.06 * scale, z), (0.28 * scale, 0.24 * scale, 0.1 * scale), GOLD2)   # the body
        parts.box((x, y - 0.09 * scale, z + side * 0.052 * scale), (0.05 * scale, 0.08 * scale, 0.01), DARK)  # keyhole
        for sx in (-1, 1):
            parts.box((x + sx * 0.09 * scale, y + 0.12 * scale, z), (0.04 * scale, 0.14 * scale, 0.04 * scale), STEEL2)
        parts.box((x, y + 0.2 * scale, z), (0.22 * scale, 0.04 * scale, 0.04 * scale), STEEL2)
    return parts


def steel_leaf(parts, color=DOORGREY):
    """A steel door: a dark frame, a panel, a wired window, a kick plate and lever handles."""
    for y in (-H / 2 + 0.07, H / 2 - 0.07):
        parts.box((0, y, 0), (W, 0.14, T), DARK)
    for x in (-W / 2 + 0.07, W / 2 - 0.07):
        parts.box((x, 0, 0), (0.14, H, T), DARK)
    parts.box((0, 0, 0), (W - 0.2, H - 0.2, T * 0.6), color)
    for side in (1, -1):
        z = side * T * 0.31
        parts.box((0, 0.75, z), (0.7, 0.5, 0.02), GLASS)                  # the window
        parts.box((0, 0.75, z * 1.05), (0.7, 0.03, 0.01), DARK)
        parts.box((0, 0.75, z * 1.05), (0.03, 0.5, 0.01), DARK)
        parts.box((0, -H / 2 + 0.35, z), (W - 0.3, 0.3, 0.02), STEEL2)    # the kick plate
        for y in (0.2, -0.2):                                               # raised panels
            parts.box((0, y - 0.25, z * 1.02), (W - 0.6, 0.02, 0.01), DARK)
        zh = side * (T / 2 + 0.06)
        parts.box((-W / 2 + 0.25, 0.0, zh * 0.7), (0.1, 0.2, 0.05), DARK)  # the handle's plate
        parts.box((-W / 2 + 0.36, 0.04, zh), (0.3, 0.06, 0.06), STEEL2)    # the lever
    return parts


def door_models():
    cell = bars_leaf(Parts())
    locked_cell = padlock(bars_leaf(Parts()), -W / 2 + 0.3, 0.1, scale=1.3)
    locked_cell.box((-W / 2 + 0.2, 0.0, 0), (0.3, 0.5, T * 1.2), DARK)  # the lock box on the bars
    steel = steel_leaf(Parts())
    locked = padlock(steel_leaf(Parts(), rgb(0xA99A84)), -W / 2 + 0.36, -0.35, scale=1.4)
    for side in (1, -1):  # a yellow and black band: not to be passed without the key
        for k in range(5):
            locked.box((-0.6 + 0.3 * k, -0.75, side * T * 0.33), (0.15, 0.12, 0.01), YELLOW if k % 2 == 0 else BLACK)
    gate = Parts()
    for y in (-H / 2 + 0.09, H / 2 - 0.09, 0.0):
        gate.box((0, y, 0), (W, 0.18, T), BAR)
    for x in (-W / 2 + 0.09, W / 2 - 0.09):
        gate.box((x, 0, 0), (0.18, H, T), BAR)
    for k in range(7):
        gate.box((-W / 2 + 0.2 + (W - 0.4) * (k + 0.5) / 7, 0, 0), (0.07, H - 0.2, 0.07), BAR)
    gate.box((0, -0.75, 0), (0.12, 1.6, 0.06), BAR, (0, 0, 48))     # the brace
    for k in range(8):                                                   # warning stripes on the rail
        gate.box((-W / 2 + 0.18 + (W - 0.36) * (k + 0.5) / 8, 0.0, 0), ((W - 0.36) / 8, 0.17, T * 1.05), YELLOW if k % 2 == 0 else BLACK)
    for x in (-W / 2 + 0.06, W / 2 - 0.06):                              # spikes on top
        pass
    for k in range(8):
        gate.box((-W / 2 + 0.15 + (W - 0.3) * k / 7, H / 2 + 0.0, 0), (0.05, 0.16, 0.05), BAR)
    hinge = hinges(H, W / 2, T)
    return {name: single(name, parts, extra=[("Hinge", (0, 0, 0), hinge)])
            for name, parts in (("CellDoor", cell), ("LockedCellDoor", locked_cell), ("SteelDoor", steel),
                                ("LockedDoor", locked), ("Gate", gate))}


def breakable_wall():
    """Cracked brick in three pieces, each a third of the wall, named as the wall's pieces."""
    nodes = [("BreakableWall", None, (0, 0, 0), None)]
    crack_paths = [  # per piece: crack segments (x, y, length, angle) on its faces
        [(0.05, 0.6, 0.7, 60), (-0.1, 0.0, 0.6, 110), (0.15, -0.7, 0.55, 50)],
        [(0.0, 0.9, 0.6, 100), (0.05, 0.25, 0.8, 70), (-0.05, -0.5, 0.7, 120), (0.2, -1.1, 0.4, 30)],
        [(-0.05, 0.5, 0.65, 120), (0.1, -0.2, 0.7, 75), (-0.1, -0.9, 0.5, 135)],
    ]
    w = W / 3
    for i in range(3):
        p = Parts()
        p.box((0, 0, 0), (w - 0.02, H, T), BRICK)
        for row in range(10):  # mortar courses, and joints staggered row by row
            y = -H / 2 + H * (row + 0.5) / 10
            for side in (1, -1):
                p.box((0, y + H / 20, side * T / 2), (w - 0.02, 0.025, 0.012), MORTAR)
                jx = (-w / 4 if row % 2 else w / 4)
                p.box((jx, y, side * T / 2), (0.025, H / 10, 0.012), MORTAR)
        for x, y, length, angle in crack_paths[i]:
            for side in (1, -1):
                p.box((x * w, y, side * (T / 2 + 0.004)), (0.05, length, 0.014), CRACK, (0, 0, angle))
        p.box((w * 0.18, H / 2 - 0.12, 0), (w * 0.3, 0.24, T * 1.02), rgb(0x6E3A26), (0, 0, 14))  # a loose chunk
        nodes.append(("piece%d" % i, "BreakableWall", (-(i - 1) * w, 0, 0), p))
    return nodes


def bunk(two_high):
    p = Parts()
    top = 1.8 if two_high else 0.8
    for x in (-0.92, 0.92):
        for z in (0.05, 0.85):
            p.box((x, top / 2, z), (0.07, top, 0.07), STEEL2)
    levels = (0.42, 1.38) if two_high else (0.42,)
    for y in levels:
        p.box((0, y - 0.04, 0.45), (1.9, 0.08, 0.86), STEEL2)
        p.box((0, y + 0.08, 0.45), (1.8, 0.16, 0.78), rgb(0x7F8FA8))          # mattress
        p.box((0, y + 0.165, 0.45), (1.8, 0.01, 0.5), rgb(0x6E7D95))          # its seam
        p.box((-0.68, y + 0.22, 0.45), (0.36, 0.1, 0.62), WHITE)              # pillow
        p.box((0.28, y + 0.18, 0.46), (1.2, 0.05, 0.82), rgb(0x6B7040))       # blanket
        p.box((0.28, y + 0.21, 0.1), (1.2, 0.02, 0.1), rgb(0x575B33))         # its fold
    if two_high:
        p.box((0.6, 1.7, 0.86), (0.75, 0.05, 0.05), STEEL2)                    # the rail
        for y in (0.7, 1.0, 1.3):                                             # the ladder's rungs
            p.box((0.92, y, 0.45), (0.05, 0.04, 0.8), STEEL2)
    return p


def toilet():
    p = Parts()
    p.box((0, 0.62, 0.88), (0.48, 0.5, 0.2), WHITE)                 # cistern
    p.box((0, 0.88, 0.88), (0.52, 0.04, 0.24), rgb(0xDCDCDA))
    p.box((0.15, 0.92, 0.88), (0.08, 0.04, 0.1), STEEL2)            # flush button
    p.prism((0, 0.2, 0.45), 0.2, 0.4, WHITE, segments=10)          # pedestal and bowl
    p.prism((0, 0.36, 0.42), 0.24, 0.1, WHITE, segments=10)
    p.prism((0, 0.42, 0.42), 0.25, 0.03, rgb(0x2A2A2E), segments=10)  # seat
    p.prism((0, 0.435, 0.42), 0.16, 0.01, rgb(0x6A8090), segments=10)  # water
    return p


def sink():
    p = Parts()
    p.box((0, 0.82, 0.22), (0.54, 0.14, 0.42), WHITE)
    p.box((0, 0.89, 0.2), (0.4, 0.01, 0.28), rgb(0x9AA4AE))        # the basin's hollow
    p.prism((0, 0.4, 0.18), 0.08, 0.76, WHITE)
    p.box((0, 0.96, 0.38), (0.06, 0.14, 0.06), STEEL2)             # tap
    p.box((0, 1.02, 0.32), (0.05, 0.04, 0.14), STEEL2)
    p.box((0, 1.55, 0.43), (0.48, 0.54, 0.02), STEEL2)             # mirror frame and glass
    p.box((0, 1.55, 0.42), (0.42, 0.48, 0.01), rgb(0xA8C8DC))
    return p


def desk():
    p = Parts()
    wood, darkwood = rgb(0x8A5A34), rgb(0x5E3B20)
    p.box((0, 0.76, 0.4), (1.4, 0.06, 0.7), wood)
    p.box((-0.5, 0.37, 0.4), (0.38, 0.72, 0.66), darkwood)          # drawers
    for y in (0.2, 0.45, 0.62):
        p.box((-0.5, y, 0.065), (0.2, 0.03, 0.02), STEEL2)
    for x in (0.64,):
        for z in (0.1, 0.7):
            p.box((x, 0.37, z), (0.05, 0.74, 0.05), STEEL2)
    p.box((0.64, 0.1, 0.4), (0.05, 0.04, 0.6), STEEL2)
    p.box((-0.2, 1.02, 0.62), (0.52, 0.36, 0.05), DARK)             # screen
    p.box((-0.2, 0.82, 0.62), (0.16, 0.06, 0.14), DARK)
    p.box((-0.2, 0.8, 0.35), (0.44, 0.02, 0.15), rgb(0x2A2A2E))     # keyboard
    p.box((0.35, 0.795, 0.35), (0.28, 0.01, 0.36), WHITE, (0, 12, 0))  # papers
    p.box((0.36, 0.8, 0.36), (0.26, 0.01, 0.34), rgb(0xE8E2C8), (0, -6, 0))
    # the chair, on the desk's front side
    p.box((0.1, 0.46, -0.25), (0.46, 0.08, 0.46), rgb(0x2B3340))
    p.box((0.1, 0.76, -0.47), (0.46, 0.5, 0.06), rgb(0x2B3340))
    p.prism((0.1, 0.22, -0.25), 0.03, 0.44, STEEL2)
    p.box((0.1, 0.03, -0.25), (0.5, 0.04, 0.06), DARK)
    p.box((0.1, 0.03, -0.25), (0.06, 0.04, 0.5), DARK)
    screen = Parts().box((-0.2, 1.02, 0.593), (0.46, 0.3, 0.01), rgb(0x4C8CE0))
    return p, screen


def lockers():
    p = Parts()
    blue = rgb(0x4A6A92)
    for x in (-0.52, 0.0, 0.52):
        p.box((x, 0.95, 0.26), (0.5, 1.9, 0.5), blue)
        p.box((x + 0.245, 0.95, 0.0), (0.01, 1.86, 0.02), DARK)       # the gap between doors
        for y in (1.55, 1.62, 1.69, 0.25, 0.32):
            p.box((x, y, 0.005), (0.3, 0.025, 0.01), DARK)           # vents
        p.box((x + 0.16, 1.0, -0.01), (0.05, 0.18, 0.04), STEEL2)   # handle
        p.box((x, 1.35, 0.005), (0.14, 0.08, 0.01), WHITE)           # name card
    p.box((0, 1.91, 0.26), (1.56, 0.03, 0.52), rgb(0x3A5478))
    return p


def cabinet():
    p = Parts()
    p.box((0, 0.65, 0.3), (0.5, 1.3, 0.6), rgb(0x8A9098))
    for k, y in enumerate((0.22, 0.65, 1.08)):
        p.box((0, y, 0.0), (0.46, 0.4, 0.02), rgb(0x9CA3AC))
        p.box((0, y + 0.06, -0.02), (0.16, 0.04, 0.04), DARK)        # handle
        p.box((0, y + 0.13, -0.015), (0.12, 0.05, 0.01), WHITE)      # label
    p.box((0, 1.31, 0.3), (0.32, 0.02, 0.4), WHITE)
    return p


def ceiling_lamp():
    """A tube lamp hanging on two rods: its light shows from below and from above, between the rails."""
    p, g = Parts(), Parts()
    for x in (-0.45, 0.45):
        p.box((x, 0.17, 0), (0.02, 0.3, 0.02), DARK)
    for x in (-0.58, 0.58):
        p.box((x, 0.32, 0), (0.06, 0.1, 0.26), STEEL2)               # the end caps
    for z in (-0.12, 0.12):
        p.box((0, 0.33, z), (1.2, 0.08, 0.02), STEEL2)               # the rails
    g.box((0, 0.32, 0), (1.1, 0.07, 0.2), LIGHT)
    return p, g


def wall_lamp():
    p, g = Parts(), Parts()
    p.box((0, 0.55, 0.16), (0.34, 0.2, 0.04), STEEL2)                # the plate on the wall
    p.box((0, 0.6, 0.08), (0.3, 0.06, 0.16), DARK)
    for x in (-0.12, 0.0, 0.12):                                       # the cage
        p.box((x, 0.68, 0.06), (0.02, 0.1, 0.2), DARK)
    g.box((0, 0.67, 0.08), (0.26, 0.07, 0.14), LIGHT)
    return p, g


def floodlight():
    p, g = Parts(), Parts()
    p.prism((0, 2.0, 0), 0.08, 4.0, GREY)
    p.box((0, 0.05, 0), (0.4, 0.1, 0.4), DARK)
    p.box((0, 3.85, -0.05), (0.1, 0.3, 0.1), DARK)
    p.box((0, 4.05, -0.1), (0.62, 0.38, 0.24), DARK)                   # the lamp head
    for y in (3.95, 4.05, 4.15):
        p.box((0, y, -0.235), (0.56, 0.015, 0.02), GREY)
    g.box((0, 4.05, -0.225), (0.54, 0.3, 0.01), LIGHT)
    return p, g


def fence():
    """A tile of fence, 2 long: its post in the middle, so that tiles in a row share no posts."""
    p = Parts()
    wire = rgb(0x9EA6AE)
    p.prism((0, 1.3, 0), 0.05, 2.6, GREY)
    for y in (0.1, 2.4):
        p.prism((0, y, 0), 0.03, 2.0, GREY, axis="x")
    for k in range(13):                                               # the mesh you see through
        x = -1.0 + 2.0 * (k + 0.5) / 13
        p.box((x, 1.25, 0), (0.015, 2.3, 0.015), wire, (0, 0, 22))
        p.box((x, 1.25, 0), (0.015, 2.3, 0.015), wire, (0, 0, -22))
    for k in range(8):                                                # barbs on the top wire
        x = -1.0 + 2.0 * (k + 0.5) / 8
        p.box((x, 2.55, 0), (0.12, 0.015, 0.015), wire, (0, 45, 40))
        p.box((x, 2.55, 0), (0.12, 0.015, 0.015), wire, (0, -45, -40))
    p.prism((0, 2.55, 0), 0.012, 2.0, wire, axis="x", segments=4)
    return p


def barbed_wire():
    p = Parts()
    wire = rgb(0xA8B0B8)
    loops, segments = 7, 8
    for i in range(loops):
        x = -1.0 + 2.0 * (i + 0.5) / loops
        for k in range(segments):
            a = 2 * math.pi * (k + 0.5) / segments
            y, z = 0.14 + 0.13 * math.sin(a), 0.13 * math.cos(a)
            p.box((x + 0.04 * math.cos(a), y, z), (0.02, 0.105, 0.02), wire, (math.degrees(a), 0, 0))
        p.box((x, 0.27, 0), (0.09, 0.012, 0.012), wire, (0, 30, 45))   # a barb
    for z in (0.08, -0.08):
        p.prism((0, 0.01, z), 0.012, 2.0, wire, axis="x", segments=4)
    return p


def watch_tower():
    p, g = Parts(), Parts()
    for x in (-0.75, 0.75):
        for z in (-0.75, 0.75):
            p.box((x, 1.8, z), (0.14, 3.6, 0.14), GREY)
    for y in (1.0, 2.4):                                              # cross braces
        for side in (-0.75, 0.75):
            p.box((0, y, side), (1.5, 0.08, 0.06), GREY, (0, 0, 35))
            p.box((side, y, 0), (0.06, 0.08, 1.5), GREY, (35, 0, 0))
    for y in (0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2):               # the ladder
        p.box((0, y, -0.82), (0.4, 0.04, 0.04), DARK)
    p.box((0, 3.65, 0), (2.2, 0.16, 2.2), rgb(0x6E7072))               # platform
    p.box((0, 4.05, 0), (1.9, 0.7, 1.9), rgb(0x9A9C96))                # cabin wall
    p.box((0, 4.7, 0), (1.86, 0.6, 1.86), GLASS)                       # windows
    for x in (-0.9, 0.9):
        for z in (-0.9, 0.9):
            p.box((x, 4.7, z), (0.1, 0.6, 0.1), DARK)
    p.box((0, 5.06, 0), (2.5, 0.12, 2.5), rgb(0x4A4C4E))              # roof
    p.box((0, 5.2, 0), (1.2, 0.16, 1.2), rgb(0x4A4C4E))
    p.box((0.75, 4.9, -1.0), (0.3, 0.24, 0.24), DARK)                 # searchlight
    g.box((0.75, 4.9, -1.125), (0.24, 0.18, 0.01), LIGHT)
    return p, g


def gate_post():
    p, g = Parts(), Parts()
    p.box((0, 2.5, 0), (1.2, 5.0, 1.2), rgb(0x8E9094))
    for y in (0.8, 1.8, 2.8, 3.8):
        p.box((0, y, 0), (1.22, 0.05, 1.22), rgb(0x6E7074))
    p.box((0, 5.1, 0), (1.45, 0.2, 1.45), rgb(0xB0B0AA))
    for k in range(6):                                                 # warning stripes at the foot
        p.box((0, 0.15 + 0.12 * k, 0), (1.24, 0.06, 1.24), YELLOW if k % 2 == 0 else BLACK)
    p.prism((0, 5.3, 0), 0.08, 0.2, DARK)
    g.prism((0, 5.5, 0), 0.22, 0.3, LIGHT)
    return p, g


def searchlight():
    p, g = Parts(), Parts()
    p.box((0, -0.2, 0), (0.5, 0.1, 0.5), DARK)                        # the turning base
    for x in (-0.27, 0.27):
        p.box((x, 0.0, 0), (0.05, 0.4, 0.1), DARK)                    # the yoke
    p.prism((0, 0.05, 0), 0.24, 0.5, rgb(0xD8B21C), axis="z", segments=10)
    g.prism((0, 0.05, -0.26), 0.2, 0.02, LIGHT, axis="z", segments=10)
    return p, g


def police_car():
    """A police car along x (its nose to the file's -x, the game's east)."""
    p, g = Parts(), Parts()
    white, blue = rgb(0xF2F2F0), rgb(0x1E3A8A)
    p.box((0, 0.62, 0), (3.9, 0.5, 1.72), white)
    p.box((0.1, 0.62, 0), (1.6, 0.3, 1.74), blue)                     # the doors' band
    p.box((0.2, 1.08, 0), (2.0, 0.5, 1.5), white)                      # cabin
    p.box((0.2, 1.06, 0), (2.02, 0.34, 1.52), GLASS)
    p.box((-0.85, 1.04, 0), (0.05, 0.36, 1.4), GLASS, (0, 0, -30))
    p.box((0.2, 1.36, 0), (1.8, 0.06, 1.4), white)
    p.box((0.2, 1.42, 0), (0.3, 0.08, 1.0), DARK)                      # light bar
    for x in (-1.2, 1.2):
        for z in (-0.8, 0.8):
            p.prism((x, 0.34, z), 0.34, 0.24, BLACK, axis="z", segments=10)
            p.prism((x, 0.34, z * 1.02), 0.18, 0.24, STEEL2, axis="z", segments=8)
    p.box((-1.96, 0.5, 0), (0.06, 0.16, 1.6), DARK)                    # bumpers
    p.box((1.96, 0.5, 0), (0.06, 0.16, 1.6), DARK)
    g.box((0.2, 1.5, -0.28), (0.26, 0.1, 0.42), rgb(0xFF2A20))
    g.box((0.2, 1.5, 0.28), (0.26, 0.1, 0.42), rgb(0x2A5AFF))
    for z in (-0.6, 0.6):
        g.box((-1.96, 0.72, z), (0.03, 0.12, 0.3), LIGHT)
        g.box((1.96, 0.72, z), (0.03, 0.12, 0.3), rgb(0xE02010))
    return p, g


def wheel(radius, width, segments):
    """A wheel about its own middle, its axle along z as the game's wheels turn: the tyre, the
    steel hub and a dark cross on the hub, so that its turning shows."""
    w = Parts()
    w.prism((0, 0, 0), radius, width, BLACK, axis="z", segments=segments)
    w.prism((0, 0, 0), radius * 0.53, width + 0.01, STEEL2, axis="z", segments=8)
    for size in ((radius * 0.9, radius * 0.14), (radius * 0.14, radius * 0.9)):
        w.box((0, 0, 0), size + (width + 0.02,), DARK)
    return w


# The car's wheels, as the car templates name and place them (the file's x is the game's -x).
CAR_WHEELS = [(f"Wheel{i + 1}", (-x, 0.4, z)) for i, (x, z) in enumerate([(-0.9, 1.2), (0.9, 1.2), (-0.9, -1.2), (0.9, -1.2)])]
BIKE_WHEELS = [("FrontWheel", (0, 0.35, 0.7)), ("BackWheel", (0, 0.35, -0.7))]


def car():
    """A car as the car templates stand: nose to +Z, its wheels (turning nodes) at x ±0.9,
    z ±1.2, 0.4 high; the body is white, for the car's paint to colour it."""
    p, g = Parts(), Parts()
    p.box((0, 0.75, 0), (1.9, 0.5, 4.0), WHITE)
    p.box((0, 0.56, 0), (1.96, 0.14, 3.3), rgb(0xB8B8B8))
    p.box((0, 1.18, -0.25), (1.7, 0.42, 2.0), WHITE)                   # cabin
    p.box((0, 1.16, -0.25), (1.72, 0.3, 2.02), GLASS)
    p.box((0, 1.14, 0.8), (1.6, 0.34, 0.06), GLASS, (40, 0, 0))        # windscreen
    p.box((0, 1.4, -0.25), (1.6, 0.04, 1.9), WHITE)
    p.box((0, 0.55, 2.02), (1.8, 0.16, 0.06), DARK)
    p.box((0, 0.55, -2.02), (1.8, 0.16, 0.06), DARK)
    for x in (-0.65, 0.65):
        g.box((x, 0.78, 2.01), (0.34, 0.14, 0.02), LIGHT)
        g.box((x, 0.8, -2.01), (0.3, 0.12, 0.02), rgb(0xD01810))
    return p, g


def bike():
    """A motorbike as the bike template stands: nose to +Z, its wheels (turning nodes) 0.35 round
    at z ±0.7."""
    p, g = Parts(), Parts()
    p.box((0, 0.62, 0.1), (0.3, 0.3, 0.7), YELLOW)                     # tank and body
    p.box((0, 0.8, -0.35), (0.26, 0.1, 0.6), DARK)                     # seat
    p.box((0, 0.45, 0.0), (0.22, 0.2, 0.5), GREY)                      # engine
    p.box((0, 0.6, 0.62), (0.06, 0.55, 0.06), STEEL2, (-20, 0, 0))    # fork
    p.box((0, 0.92, 0.55), (0.7, 0.04, 0.04), DARK)                    # handlebar
    p.box((0.14, 0.35, -0.4), (0.06, 0.06, 0.6), STEEL2)               # exhaust
    g.box((0, 0.8, 0.68), (0.14, 0.12, 0.03), LIGHT)
    return p, g


def helicopter():
    """The helicopter as its template stands: the body on "Fighter" (its middle at 0, nose to
    +Z), the main rotor on "Rotor" 1.2 up, its hub on "BigFan", the tail rotor on "TailFan"."""
    olive, dark = rgb(0x4E5A3A), rgb(0x2E3424)
    body = Parts()
    body.box((0, 0.0, 0.2), (1.5, 1.4, 2.4), olive)                  # cabin
    body.box((0, 0.1, 1.45), (1.3, 1.0, 0.3), olive)
    body.box((0, 0.25, 1.5), (1.2, 0.7, 0.34), GLASS)                 # the nose's glass
    for x in (-0.76, 0.76):
        body.box((x, 0.25, 0.7), (0.02, 0.6, 0.9), GLASS)            # side windows
    body.box((0, 0.3, -1.8), (0.4, 0.4, 2.4), olive)                  # tail boom
    body.box((0, 0.75, -2.95), (0.1, 0.9, 0.5), olive)                 # fin
    body.box((0, 0.75, 0), (0.6, 0.2, 0.8), dark)                      # engine
    body.prism((0, 1.0, 0), 0.07, 0.4, DARK)                           # mast
    for x in (-0.6, 0.6):                                              # skids
        body.box((x, -1.1, 0.1), (0.08, 0.06, 2.6), DARK)
        for z in (-0.5, 0.7):
            body.box((x * 0.9, -0.85, z), (0.06, 0.5, 0.06), DARK)
    body.box((0, -0.2, 1.0), (1.52, 0.12, 0.02), rgb(0xE0C020))        # a stripe
    rotor = Parts()
    rotor.box((0, 0, 0), (6.0, 0.04, 0.24), DARK)
    rotor.box((0, 0, 0), (0.24, 0.04, 6.0), DARK)
    hub = Parts().prism((0, 0, 0), 0.16, 0.14, GREY)
    tail = Parts()
    tail.box((0, 0, 0), (0.04, 1.2, 0.14), DARK)
    tail.box((0, 0, 0), (0.04, 0.14, 1.2), DARK)
    return [("Helicopter", None, (0, 0, 0), None), ("Fighter", "Helicopter", (0, 0, 0), body),
            ("Rotor", "Fighter", (0, 1.2, 0), rotor), ("BigFan", "Fighter", (0, 1.32, 0), hub),
            ("TailFan", "Fighter", (-0.45, 0.36, -3.0), tail)]


def turret():
    """A wall turret, 0.6 square and 1.6 long, its guns to +Z."""
    p = Parts()
    p.box((0, -0.22, -0.4), (0.6, 0.16, 0.6), DARK)                  # the mount
    p.box((0, 0.02, -0.3), (0.5, 0.34, 0.7), rgb(0x6A7078))         # the head
    p.box((0, 0.2, -0.3), (0.4, 0.06, 0.5), rgb(0x50565E))
    for x in (-0.12, 0.12):
        p.prism((x, 0.02, 0.3), 0.05, 1.0, DARK, axis="z")          # the guns
        p.prism((x, 0.02, 0.78), 0.07, 0.06, BLACK, axis="z")
    p.box((0, 0.12, 0.06), (0.12, 0.08, 0.02), rgb(0xE02020))       # its eye
    return p


def grenade_launcher():
    """A tracked machine with its launcher tube, 2.2 wide, 1.2 high, 3 long, in white for its
    paint to colour."""
    p = Parts()
    for x in (-0.9, 0.9):
        p.box((x, 0.3, 0), (0.42, 0.6, 3.0), BLACK)                    # tracks
        for z in (-1.1, -0.37, 0.37, 1.1):
            p.prism((x * 1.12, 0.3, z), 0.2, 0.04, GREY, axis="x")     # road wheels
    p.box((0, 0.72, 0), (1.4, 0.4, 2.8), WHITE)                        # hull
    p.box((0, 1.0, 0.7), (1.0, 0.2, 1.0), WHITE)                       # cab
    p.box((0, 1.02, 1.21), (0.8, 0.14, 0.02), GLASS)
    p.box((0, 0.98, -0.6), (0.5, 0.24, 0.5), DARK)                     # the turntable
    p.prism((0, 1.05, -0.8), 0.16, 1.1, GREY, axis="z", euler=(-35, 0, 0))  # the launcher tube
    p.prism((0, 1.36, -1.24), 0.1, 0.05, BLACK, axis="z", euler=(-35, 0, 0))
    for k in range(5):                                                 # warning stripes
        p.box((-0.56 + 0.28 * k, 0.62, 1.405), (0.14, 0.16, 0.01), YELLOW if k % 2 == 0 else BLACK)
    return p


def gun():
    """The bonus yard hero's rifle, 0.12 square and 0.6 long, its muzzle to +Z."""
    p = Parts()
    p.box((0, 0.01, -0.02), (0.1, 0.1, 0.3), rgb(0x2E3034))          # receiver
    p.prism((0, 0.03, 0.22), 0.022, 0.36, DARK, axis="z")            # barrel
    p.box((0, -0.05, 0.0), (0.05, 0.1, 0.05), DARK)                   # magazine
    p.box((0, -0.05, -0.1), (0.05, 0.09, 0.04), rgb(0x5A3A20), (-20, 0, 0))  # grip
    p.box((0, 0.0, -0.25), (0.06, 0.08, 0.16), rgb(0x5A3A20))        # stock
    p.box((0, 0.065, 0.0), (0.02, 0.02, 0.12), DARK)                  # sight
    return p


def prop_models():
    models = door_models()
    models["BreakableWall"] = breakable_wall()
    models["Bunk"] = single("Bunk", bunk(True))
    models["Bed"] = single("Bed", bunk(False))
    models["Toilet"] = single("Toilet", toilet())
    models["Sink"] = single("Sink", sink())
    body, screen = desk()
    models["Desk"] = single("Desk", body, screen)
    models["Lockers"] = single("Lockers", lockers())
    models["FilingCabinet"] = single("FilingCabinet", cabinet())
    for name, make in (("CeilingLamp", ceiling_lamp), ("WallLamp", wall_lamp), ("Floodlight", floodlight),
                       ("WatchTower", watch_tower), ("GatePost", gate_post), ("Searchlight", searchlight),
                       ("PoliceCar", police_car)):
        body, glow = make()
        models[name] = single(name, body, glow)
    for name, make, wheels, size in (("Car", car, CAR_WHEELS, (0.38, 0.26, 10)), ("Bike", bike, BIKE_WHEELS, (0.34, 0.12, 12))):
        body, glow = make()
        models[name] = single(name, body, glow, [(n, at, wheel(*size)) for n, at in wheels])
    models["Fence"] = single("Fence", fence())
    models["BarbedWire"] = single("BarbedWire", barbed_wire())
    models["Helicopter"] = helicopter()
    models["Turret"] = single("Turret", turret())
    models["GrenadeLauncher"] = single("GrenadeLauncher", grenade_launcher())
    models["Gun"] = single("Gun", gun())
    from dressing_models import dressing_models  # it builds on this file's parts
    models.update(dressing_models())
    return models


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
    for name, nodes in prop_models().items():
        write_model(os.path.join(out, name + ".glb"), nodes)
        print("wrote", os.path.join(out, name + ".glb"))


if __name__ == "__main__":
    main()
