"""What the content tools share: numbers written short, object descriptions one per line,
and writing (or checking) generated content files. Only the standard library is used."""

import json
import os


def num(x):
    """A coordinate as short text that reads back as the same float."""
    x = round(x, 4)
    if x == int(x):
        return int(x)
    return x


def vec(v):
    return [num(c) for c in v]


def shape(primitive, size, color, center=None, outline=None):
    """One of the renderer's simple shapes filling `size` about `center`."""
    c = {"type": "MeshRenderer", "primitive": primitive, "size": vec(size)}
    if center is not None:
        c["center"] = vec(center)
    c["color"] = color
    if outline:
        c["outlineColor"] = outline
    return c


def part(name, position=None, components=None, children=None, rotation=None, scale=None, oid=None, tag=None, layer=None):
    """An object description; what is not given is left out."""
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = vec(position)
    if rotation is not None:
        o["rotation"] = vec(rotation)
    if scale is not None:
        o["scale"] = vec(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def compact(value):
    return json.dumps(value, ensure_ascii=False)


def dump_object(obj, indent):
    """An object description on one line, its children one per line below it."""
    children = obj.get("children")
    if not children:
        return " " * indent + compact(obj)
    head = compact({k: v for k, v in obj.items() if k != "children"})[:-1]
    inner = ",\n".join(dump_object(c, indent + 2) for c in children)
    return " " * indent + head + (", " if len(obj) > 1 else "") + '"children": [\n' + inner + "\n" + " " * indent + "]}"


def write_outputs(content, files, check):
    """Writes `files` (path below the folder `content` -> text), or with `check` only tells
    whether they differ from the disk; the exit code."""
    differ = []
    for rel, text in files.items():
        path = os.path.join(content, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        differ.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and differ:
        print("out of date: " + ", ".join(differ))
        return 1
    if not check:
        print("wrote %d file(s)" % len(differ))
    return 0
