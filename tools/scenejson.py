"""Small builders for the scene and template files the asset generators write."""
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def comp(kind, enabled=True, **fields):
    c = {"type": kind}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def obj(name, pos=None, tag=None, active=True, components=(), children=(), rot=None, scale=None, template=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = pos
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def path(p):
    return {"path": p}


def tmpl(name):
    return {"template": name}


def write(rel, data):
    f = ASSETS / rel
    f.parent.mkdir(parents=True, exist_ok=True)
    f.write_text(json.dumps(data, indent=1) + "\n")
