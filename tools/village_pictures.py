"""Pictures of the village's buildings for their buttons: each building's shapes drawn from
the front, a little from the left and above (the way the village camera sees it), flat
shaded by the game's own light (a face shows its colour x (0.45 + 0.55 x the light on it)),
on a clear background with a soft shadow on the ground, as an RGBA PNG.

A small depth-buffered rasteriser with 3 x 3 samples a pixel; the same input gives the same
bytes on every machine. Only the standard library is used."""

import math
import struct
import zlib

# The game's light: from above, a little left and behind the camera.
_L = (-0.4, 0.8, -0.45)
_n = math.sqrt(sum(c * c for c in _L))
TO_LIGHT = tuple(c / _n for c in _L)
AMBIENT = 0.45
SAMPLES = 3


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def rot_matrix(deg):
    """Euler degrees as the game turns them: roll (z), then pitch (x), then yaw (y)."""
    x, y, z = (math.radians(a) for a in deg)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rx = ((1, 0, 0), (0, cx, -sx), (0, sx, cx))
    ry = ((cy, 0, sy), (0, 1, 0), (-sy, 0, cy))
    rz = ((cz, -sz, 0), (sz, cz, 0), (0, 0, 1))

    def mul(a, b):
        return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))
    return mul(ry, mul(rx, rz))


def apply(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3))


def lathe(rings, rx, rz, segments):
    """Triangles of a shape of revolution: rings of (y, radius factor), bottom to top."""
    tris = []
    for r in range(len(rings) - 1):
        (y0, f0), (y1, f1) = rings[r], rings[r + 1]
        for s in range(segments):
            a0 = 2 * math.pi * s / segments
            a1 = 2 * math.pi * (s + 1) / segments
            p00 = (math.cos(a0) * rx * f0, y0, math.sin(a0) * rz * f0)
            p01 = (math.cos(a1) * rx * f0, y0, math.sin(a1) * rz * f0)
            p10 = (math.cos(a0) * rx * f1, y1, math.sin(a0) * rz * f1)
            p11 = (math.cos(a1) * rx * f1, y1, math.sin(a1) * rz * f1)
            tris.append((p00, p10, p11))
            tris.append((p00, p11, p01))
    return tris


def primitive(prim, size):
    sx, sy, sz = (abs(c) for c in size)
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    if prim == "Box":
        c = [(x, y, z) for x in (-hx, hx) for y in (-hy, hy) for z in (-hz, hz)]
        faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        tris = []
        for a, b, cc, d in faces:
            tris.append((c[a], c[b], c[cc]))
            tris.append((c[a], c[cc], c[d]))
        return tris
    if prim == "Sphere":
        rings = [(-hy * math.cos(math.pi * i / 8), math.sin(math.pi * i / 8)) for i in range(9)]
        return lathe(rings, hx, hz, 16)
    if prim == "Cylinder":
        tris = lathe([(-hy, 1.0), (hy, 1.0)], hx, hz, 16)
        for s in range(16):
            a0, a1 = 2 * math.pi * s / 16, 2 * math.pi * (s + 1) / 16
            for y in (-hy, hy):
                tris.append(((0, y, 0), (math.cos(a0) * hx, y, math.sin(a0) * hz), (math.cos(a1) * hx, y, math.sin(a1) * hz)))
        return tris
    if prim == "Capsule":
        ry = min(hx, hz, hy)
        body = hy - ry
        rings = []
        for i in range(5):
            t = math.pi / 2 * (1 - i / 4)
            rings.append((-body - ry * math.sin(t), math.cos(t)))
        for i in range(5):
            t = math.pi / 2 * i / 4
            rings.append((body + ry * math.sin(t), math.cos(t)))
        return lathe(rings, hx, hz, 16)
    if prim == "Plane":
        c = [(-hx, 0, -hz), (hx, 0, -hz), (hx, 0, hz), (-hx, 0, hz)]
        return [(c[0], c[1], c[2]), (c[0], c[2], c[3])]
    if prim == "Quad":
        c = [(-hx, -hy, 0), (hx, -hy, 0), (hx, hy, 0), (-hx, hy, 0)]
        return [(c[0], c[1], c[2]), (c[0], c[2], c[3])]
    raise ValueError(prim)


def world_triangles(parts):
    """(three corners, colour) of every face of the building's parts."""
    out = []
    for p in parts:
        m = rot_matrix(p["rot"])
        px, py, pz = p["pos"]
        rgb = hex_rgb(p["colour"])
        for tri in primitive(p["prim"], p["size"]):
            w = tuple(tuple(a + b for a, b in zip(apply(m, v), (px, py, pz))) for v in tri)
            out.append((w, rgb))
    return out


def shade(tri, rgb):
    a, b, c = tri
    u = tuple(b[i] - a[i] for i in range(3))
    v = tuple(c[i] - a[i] for i in range(3))
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    ln = math.sqrt(sum(x * x for x in n))
    if ln == 0:
        return None
    n = tuple(x / ln for x in n)
    # Both sides are lit alike (the shapes are closed; planes and quads show both sides).
    d = abs(sum(n[i] * TO_LIGHT[i] for i in range(3)))
    k = AMBIENT + (1 - AMBIENT) * d
    return tuple(min(255, int(round(ch * k))) for ch in rgb)


def render(parts, size=128, view=(0.42, -0.62, 1.0)):
    """The building as an RGBA picture `size` pixels square."""
    ln = math.sqrt(sum(c * c for c in view))
    f = tuple(c / ln for c in view)
    up = (0.0, 1.0, 0.0)
    r = (up[1] * f[2] - up[2] * f[1], up[2] * f[0] - up[0] * f[2], up[0] * f[1] - up[1] * f[0])
    lr = math.sqrt(sum(c * c for c in r))
    r = tuple(c / lr for c in r)
    u = (f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0])
    tris = world_triangles(parts)
    # A soft shadow on the ground under the building (drawn first, under everything).
    xs = [v[0] for t, _ in tris for v in t]
    zs = [v[2] for t, _ in tris for v in t]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    rx, rz = (max(xs) - min(xs)) * 0.62, (max(zs) - min(zs)) * 0.62
    shadow = []
    for s in range(24):
        a0, a1 = 2 * math.pi * s / 24, 2 * math.pi * (s + 1) / 24
        shadow.append(((cx, 0.0, cz), (cx + math.cos(a0) * rx, 0.0, cz + math.sin(a0) * rz), (cx + math.cos(a1) * rx, 0.0, cz + math.sin(a1) * rz)))

    def project(v):
        return (sum(v[i] * r[i] for i in range(3)), sum(v[i] * u[i] for i in range(3)), sum(v[i] * f[i] for i in range(3)))
    projected = [([project(v) for v in t], shade(t, rgb)) for t, rgb in tris]
    sh = [[project(v) for v in t] for t in shadow]
    pxs = [p[0] for t, _ in projected for p in t] + [p[0] for t in sh for p in t]
    pys = [p[1] for t, _ in projected for p in t] + [p[1] for t in sh for p in t]
    span = max(max(pxs) - min(pxs), max(pys) - min(pys))
    n = size * SAMPLES
    margin = n * 0.06
    scale = (n - 2 * margin) / span
    ox = (n - (max(pxs) - min(pxs)) * scale) / 2 - min(pxs) * scale
    oy = (n - (max(pys) - min(pys)) * scale) / 2 + max(pys) * scale

    def to_pixel(p):
        return (ox + p[0] * scale, oy - p[1] * scale, p[2])

    colour = [None] * (n * n)
    depth = [math.inf] * (n * n)
    shadow_mask = bytearray(n * n)

    def fill(tri, write):
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = tri
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if area == 0:
            return
        minx = max(0, int(math.floor(min(x0, x1, x2))))
        maxx = min(n - 1, int(math.ceil(max(x0, x1, x2))))
        miny = max(0, int(math.floor(min(y0, y1, y2))))
        maxy = min(n - 1, int(math.ceil(max(y0, y1, y2))))
        inv = 1.0 / area
        for py in range(miny, maxy + 1):
            sy = py + 0.5
            row = py * n
            for px in range(minx, maxx + 1):
                sx = px + 0.5
                w0 = ((x1 - sx) * (y2 - sy) - (x2 - sx) * (y1 - sy)) * inv
                w1 = ((x2 - sx) * (y0 - sy) - (x0 - sx) * (y2 - sy)) * inv
                w2 = 1.0 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                write(row + px, w0 * z0 + w1 * z1 + w2 * z2)

    def write_shadow(i, _z):
        shadow_mask[i] = 1
    for t in sh:
        fill([to_pixel(p) for p in t], write_shadow)
    for t, rgb in projected:
        if rgb is None:
            continue

        def write(i, z, rgb=rgb):
            if z < depth[i]:
                depth[i] = z
                colour[i] = rgb
        fill([to_pixel(p) for p in t], write)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            rs = gs = bs = 0
            covered = 0
            shadowed = 0
            for sy in range(SAMPLES):
                base = (y * SAMPLES + sy) * n + x * SAMPLES
                for sx in range(SAMPLES):
                    c = colour[base + sx]
                    if c is not None:
                        rs += c[0]
                        gs += c[1]
                        bs += c[2]
                        covered += 1
                    elif shadow_mask[base + sx]:
                        shadowed += 1
            total = SAMPLES * SAMPLES
            # The shadow: black at 30 % where no building covers the sample.
            a = (covered + shadowed * 0.3) / total
            if a <= 0:
                row += b"\x00\x00\x00\x00"
                continue
            # Straight alpha: the building's colour, darkened towards black by the shadow's share.
            k = covered / (covered + shadowed * 0.3)
            row += bytes((int(round(rs / covered * k)) if covered else 0, int(round(gs / covered * k)) if covered else 0,
                          int(round(bs / covered * k)) if covered else 0, int(round(a * 255))))
        rows.append(row)
    return rows


def png(path, rows):
    height = len(rows)
    width = len(rows[0]) // 4

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
