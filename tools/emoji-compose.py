#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Recolours and combines Noto emoji pictures (Apache-2.0) into Moxikin 2 pets.

Called by tools/fetch-emoji:  emoji-compose.py <dir with 64x64 emoji PNGs> <assets/pictures>
Needs the Debian packages python3-pil and python3-numpy.
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

SRC, OUT = sys.argv[1], sys.argv[2]


def load(cp):
    return Image.open(os.path.join(SRC, cp + ".png")).convert("RGBA")


def save(img, name, what):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path)
    print(f"{name} <- {what}")


def to_hsv(img):
    """float arrays h (0..360), s, v (0..1), alpha (0..255)."""
    a = np.asarray(img).astype(np.float64)
    rgb = a[..., :3] / 255.0
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    mx = rgb.max(-1)
    mn = rgb.min(-1)
    d = mx - mn
    h = np.zeros_like(mx)
    nz = d > 1e-9
    rm = nz & (mx == r)
    gm = nz & (mx == g) & ~rm
    bm = nz & ~rm & ~gm
    h[rm] = (60 * ((g - b)[rm] / d[rm])) % 360
    h[gm] = 60 * ((b - r)[gm] / d[gm]) + 120
    h[bm] = 60 * ((r - g)[bm] / d[bm]) + 240
    s = np.where(mx > 1e-9, d / np.maximum(mx, 1e-9), 0)
    return h, s, mx, a[..., 3]


def from_hsv(h, s, v, alpha):
    h = (h % 360) / 60.0
    s = np.clip(s, 0, 1)
    v = np.clip(v, 0, 1)
    i = np.floor(h).astype(int) % 6
    f = h - np.floor(h)
    p = v * (1 - s)
    q = v * (1 - s * f)
    t = v * (1 - s * (1 - f))
    choices_r = [v, q, p, p, t, v]
    choices_g = [t, v, v, q, p, p]
    choices_b = [p, p, t, v, v, q]
    r = np.choose(i, choices_r)
    g = np.choose(i, choices_g)
    b = np.choose(i, choices_b)
    out = np.stack([r, g, b], -1) * 255
    out = np.concatenate([out, alpha[..., None]], -1)
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


def hue_in(h, s, lo, hi, smin=0.25):
    """mask of coloured pixels whose hue lies in [lo, hi] (degrees, may wrap)."""
    if lo <= hi:
        m = (h >= lo) & (h <= hi)
    else:
        m = (h >= lo) | (h <= hi)
    return m & (s >= smin)


# --- crab: Noto's crab is orange-red; make it a brown crab -------------------
h, s, v, a = to_hsv(load("1f980"))
m = hue_in(h, s, 330, 50, 0.3)
h = np.where(m, 24, h)
s = np.where(m, s * 0.72, s)
v = np.where(m, v * 0.62, v)
save(from_hsv(h, s, v, a), "pets/crab.png", "1f980 recoloured brown")

# --- cat: Noto's cat is yellow-orange; warm it up to a ginger cat -------------
h, s, v, a = to_hsv(load("1f408"))
m = hue_in(h, s, 20, 60, 0.2)
h = np.where(m, h - 12, h)
s = np.where(m, np.minimum(1, s * 1.12), s)
v = np.where(m, v * 0.97, v)
save(from_hsv(h, s, v, a), "pets/cat.png", "1f408 recoloured ginger")

# --- cat2: white cat (the same cat, bleached, with grey shading) -------------
h, s, v, a = to_hsv(load("1f408"))
m = hue_in(h, s, 0, 60, 0.2)
# yellow body -> white, orange stripes/shadows -> light grey
lum = np.asarray(load("1f408").convert("RGB").convert("L")).astype(np.float64) / 255.0
v2 = np.where(m, np.clip(0.25 + lum * 0.95, 0.62, 1.0), v)
s2 = np.where(m, 0.03, s)
h2 = np.where(m, 220, h)
cat2 = from_hsv(h2, s2, v2, a)
sil = Image.fromarray(np.where(a > 100, 255, 0).astype(np.uint8), "L").filter(ImageFilter.MaxFilter(3))
outline = Image.new("RGBA", cat2.size, (0, 0, 0, 0))
outline.paste((128, 132, 140, 255), (0, 0), sil)
cat2 = Image.alpha_composite(outline, cat2)
d = ImageDraw.Draw(cat2)
d.polygon([(29.5, 11), (32, 5), (34.5, 11)], fill=(246, 178, 190, 255))  # pink inner ear
save(cat2, "pets/cat2.png", "1f408 recoloured white")

# --- mox6: grey cat with a bushy tail ----------------------------------------
cat = load("1f408-200d-2b1b")
h, s, v, a = to_hsv(cat)
dark = (s < 0.25) & (v < 0.5)
v = np.where(dark, 0.20 + v * 1.05, v)
grey = np.asarray(from_hsv(h, s, v, a)).copy()
# drop Noto's thin tail (upper right, above the back) ...
grey[0:30, 40:64, 3] = 0
grey[28:31, 52:64, 3] = 0
body = Image.fromarray(grey, "RGBA")
# ... and draw a big fluffy one behind the body (4x supersampled)
S = 4
pts = [(44, 33), (50, 31), (55, 28), (58, 23), (59, 17), (57, 12), (52, 9), (47, 10), (44, 13)]
rad = [4.0, 4.8, 5.4, 5.8, 5.8, 5.4, 4.8, 4.0, 3.2]
path = []
for (x0, y0), (x1, y1), r0, r1 in zip(pts, pts[1:], rad, rad[1:]):
    for t in np.linspace(0, 1, 8, endpoint=False):
        path.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t))
path.append((*pts[-1], rad[-1]))
rng = np.random.default_rng(3)
tufts = []
for x, y, r in path:
    for _ in range(3):
        ang = rng.uniform(0, 2 * np.pi)
        k = rng.uniform(0.55, 0.95)
        tufts.append((x + np.cos(ang) * r * k, y + np.sin(ang) * r * k, r * rng.uniform(0.3, 0.5)))
big = Image.new("RGBA", (64 * S, 64 * S), (0, 0, 0, 0))
d = ImageDraw.Draw(big)
def blob(x, y, r, col):
    d.ellipse([(x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S], fill=col)
for x, y, r in path:
    blob(x, y, r + 0.9, (62, 64, 70, 255))
for x, y, r in tufts:
    blob(x, y, r + 0.9, (62, 64, 70, 255))
for x, y, r in path:
    blob(x, y, r, (138, 141, 148, 255))
for x, y, r in tufts:
    blob(x, y, r, (138, 141, 148, 255))
# lighter fur strokes
for x, y, r in path[2::5]:
    for k in (-0.45, 0.0, 0.45):
        ang = rng.uniform(0, 2 * np.pi)
        ox, oy = np.cos(ang) * r * k, np.sin(ang) * r * k
        d.line([((x + ox - 1.2) * S, (y + oy + 1.2) * S), ((x + ox + 1.2) * S, (y + oy - 1.2) * S)],
               fill=(176, 179, 186, 255), width=S)
tail = big.resize((64, 64), Image.LANCZOS)
mox6 = Image.alpha_composite(tail, body)
save(mox6, "pets/mox6.png", "1f408-200d-2b1b recoloured grey, tail made bushy")

# --- dog: grey and white terrier with a red collar ----------------------------
dog = load("1f415")
h, s, v, a = to_hsv(dog)
warm = hue_in(h, s, 0, 60, 0.08)
# cream coat -> white, brown patches/ears -> grey
lum = np.asarray(dog.convert("RGB").convert("L")).astype(np.float64) / 255.0
v2 = np.where(warm, np.clip(lum * 1.12 - 0.04, 0, 0.97), v)
v2 = np.where(warm & (s > 0.35), np.clip(lum * 0.95, 0.35, 0.55), v2)
s2 = np.where(warm, 0.04, s)
h2 = np.where(warm, 215, h)
dog = from_hsv(h2, s2, v2, a)
# thin grey outline so the white coat stands out on light backgrounds
sil = Image.fromarray(np.where(a > 100, 255, 0).astype(np.uint8), "L")
ring = sil.filter(ImageFilter.MaxFilter(3))
outline = Image.new("RGBA", dog.size, (0, 0, 0, 0))
outline.paste((120, 124, 132, 255), (0, 0), ring)
dog = Image.alpha_composite(outline, dog)
d = ImageDraw.Draw(dog)
d.rounded_rectangle([21, 33, 43, 38], radius=2, fill=(214, 32, 38, 255), outline=(140, 16, 20, 255))
d.ellipse([30, 36, 34, 40], fill=(250, 204, 60, 255), outline=(170, 120, 20, 255))
save(dog, "pets/dog.png", "1f415 recoloured grey and white, red collar added")

# --- dog2: black and tan dog (Noto's service dog without vest and leash) -----
sd = load("1f415-200d-1f9ba")
h, s, v, a = to_hsv(sd)
leash = hue_in(h, s, 170, 230, 0.35) & (v > 0.45)
a = np.where(leash, 0, a)
vest = hue_in(h, s, 340, 12, 0.45)
brown = hue_in(h, s, 0, 40, 0.2) & (v < 0.62) & ~vest
v2 = np.where(vest | brown, 0.10 + v * 0.22, v)
s2 = np.where(vest | brown, 0.25, s)
h2 = np.where(vest | brown, 25, h)
# the tan parts a little richer
tan = hue_in(h, s, 18, 45, 0.3) & (v >= 0.62)
s2 = np.where(tan, np.minimum(1, s * 1.05), s2)
save(from_hsv(h2, s2, v2, a), "pets/dog2.png", "1f415-200d-1f9ba recoloured black and tan, vest and leash removed")

# --- frog: blue frog ----------------------------------------------------------
h, s, v, a = to_hsv(load("1f438"))
m = hue_in(h, s, 45, 150, 0.2)
h = np.where(m, h + 130, h)
s = np.where(m, np.minimum(1, s * 1.05), s)
v = np.where(m, v * 0.92, v)
save(from_hsv(h, s, v, a), "pets/frog.png", "1f438 recoloured blue")

# --- snake: make Noto's yellow-green snake a clearer green --------------------
h, s, v, a = to_hsv(load("1f40d"))
m = hue_in(h, s, 45, 110, 0.2)
h = np.where(m, h + 28, h)
save(from_hsv(h, s, v, a), "pets/snake.png", "1f40d recoloured green")

# --- but: blue butterfly (Noto's is an orange monarch) ------------------------
h, s, v, a = to_hsv(load("1f98b"))
m = hue_in(h, s, 10, 55, 0.3)
h = np.where(m, h + 180, h)
v = np.where(m, np.minimum(1, v * 1.0), v)
save(from_hsv(h, s, v, a), "pets/but.png", "1f98b recoloured blue")

# --- spider: hairy spider (Noto's spider with bristles added) -----------------
spider = load("1f577-fe0f")
h, s, v, a = to_hsv(spider)
# warm it to a dark brown tarantula colour
h2 = np.where(s < 0.2, 25, h)
s2 = np.where(s < 0.2, 0.35, s)
v2 = np.where(s < 0.2, v * 0.75, v)
spider = from_hsv(h2, s2, v2, a)
sa = np.asarray(spider)[..., 3] > 200
edge = sa & ~np.asarray(Image.fromarray((sa * 255).astype(np.uint8)).filter(ImageFilter.MinFilter(3))).astype(bool)
hair = Image.new("RGBA", spider.size, (0, 0, 0, 0))
d = ImageDraw.Draw(hair)
rng = np.random.default_rng(7)
ys, xs = np.nonzero(edge)
cy, cx = 32, 32
for y, x in zip(ys, xs):
    if rng.random() < 0.55:
        dx, dy = x - cx, y - cy
        n = max(1.0, (dx * dx + dy * dy) ** 0.5)
        ln = 2.2 + rng.random() * 1.4
        jx, jy = rng.normal(0, 0.5, 2)
        d.line([(x, y), (x + dx / n * ln + jx, y + dy / n * ln + jy)], fill=(60, 42, 30, 255), width=1)
spider = Image.alpha_composite(hair, spider)
save(spider, "pets/spider.png", "1f577 recoloured brown, bristles added")

# --- bug: blue beetle ---------------------------------------------------------
h, s, v, a = to_hsv(load("1fab2"))
m = hue_in(h, s, 70, 170, 0.2)
h = np.where(m, h + 90, h)
save(from_hsv(h, s, v, a), "pets/bug.png", "1fab2 recoloured blue")

# --- alien: green alien (Noto's is grey-blue) ---------------------------------
h, s, v, a = to_hsv(load("1f47d"))
m = (v > 0.45) & (a > 0)
h = np.where(m, 110, h)
s = np.where(m, 0.55, s)
v = np.where(m, np.minimum(1, v * 0.92), v)
save(from_hsv(h, s, v, a), "pets/alien.png", "1f47d recoloured green")

# --- blue: blue monster (Noto's space invader is purple) ----------------------
h, s, v, a = to_hsv(load("1f47e"))
m = hue_in(h, s, 240, 320, 0.2)
h = np.where(m, 215, h)
s = np.where(m, np.minimum(1, s * 1.1), s)
save(from_hsv(h, s, v, a), "pets/blue.png", "1f47e recoloured blue")

# --- sq: squirrel wearing goggles ---------------------------------------------
sq = load("1f43f-fe0f")
gog = load("1f97d")
bbox = gog.getbbox()
gog = gog.crop(bbox)
w = 26
gog = gog.resize((w, max(1, round(gog.height * w / gog.width))), Image.LANCZOS)
gog = gog.rotate(8, resample=Image.BICUBIC, expand=True)
sq.alpha_composite(gog, (6, 14))
save(sq, "pets/sq.png", "1f43f with 1f97d goggles")
