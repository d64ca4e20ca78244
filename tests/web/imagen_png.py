"""PNG files as numpy arrays of RGBA bytes, and a comparison of two pictures that tolerates what
two rasterisers do differently at the edges. Only what Chromium and Qt write: 8 bits a channel,
grey, RGB or RGBA, not interlaced."""
import struct
import zlib

import numpy

_CANALES = {0: 1, 2: 3, 4: 2, 6: 4}


def leer(datos):
    """(height, width, 4) uint8 RGBA."""
    if datos[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    i, idat, cabecera = 8, [], None
    while i < len(datos):
        n, tipo = struct.unpack(">I4s", datos[i:i + 8])
        cuerpo = datos[i + 8:i + 8 + n]
        if tipo == b"IHDR":
            cabecera = struct.unpack(">IIBBBBB", cuerpo)
        elif tipo == b"IDAT":
            idat.append(cuerpo)
        i += 12 + n
    ancho, alto, bits, color, _, _, entrelazado = cabecera
    if bits != 8 or color not in _CANALES or entrelazado:
        raise ValueError(f"unsupported PNG: {bits} bits, colour type {color}, interlace {entrelazado}")
    c = _CANALES[color]
    crudo = numpy.frombuffer(zlib.decompress(b"".join(idat)), numpy.uint8).reshape(alto, 1 + ancho * c)
    filas = numpy.zeros((alto, ancho * c), numpy.int32)
    anterior = numpy.zeros(ancho * c, numpy.int32)
    for y in range(alto):
        filtro, f = crudo[y, 0], crudo[y, 1:].astype(numpy.int32)
        if filtro == 0:
            r = f
        elif filtro == 1:
            r = numpy.cumsum(f.reshape(ancho, c), axis=0).reshape(-1) & 0xFF
        elif filtro == 2:
            r = (f + anterior) & 0xFF
        else:
            r = numpy.zeros_like(f)
            fl, ant = f.tolist(), anterior.tolist()
            rl = [0] * len(fl)
            for x in range(len(fl)):
                a = rl[x - c] if x >= c else 0
                b = ant[x]
                if filtro == 3:
                    rl[x] = (fl[x] + ((a + b) >> 1)) & 0xFF
                else:
                    cc = ant[x - c] if x >= c else 0
                    p = a + b - cc
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - cc)
                    pred = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
                    rl[x] = (fl[x] + pred) & 0xFF
            r = numpy.array(rl, numpy.int32)
        filas[y] = r
        anterior = r
    pix = filas.astype(numpy.uint8).reshape(alto, ancho, c)
    if c == 4:
        return pix
    rgba = numpy.full((alto, ancho, 4), 255, numpy.uint8)
    if c >= 3:
        rgba[..., :3] = pix[..., :3]
    else:
        rgba[..., :3] = pix[..., :1]
    if c == 2:
        rgba[..., 3] = pix[..., 1]
    return rgba


def sobre_blanco(rgba):
    """RGB of the picture laid over white (Qt's pictures keep their alpha)."""
    a = rgba[..., 3:4].astype(numpy.float64) / 255
    return rgba[..., :3] * a + 255 * (1 - a)


def diferencia(a, b):
    """(mean difference per channel, share of pixels that differ clearly) of two RGBA pictures
    of one size. A pixel differs clearly when no pixel of the other picture within one pixel of
    it comes within 48 levels in every channel: two rasterisers put an edge up to a pixel apart."""
    if a.shape != b.shape:
        raise ValueError(f"sizes differ: {a.shape[1]}x{a.shape[0]} against {b.shape[1]}x{b.shape[0]}")
    fa, fb = sobre_blanco(a), sobre_blanco(b)
    media = float(numpy.abs(fa - fb).mean())
    alto, ancho = fa.shape[:2]
    borde = numpy.pad(fb, ((1, 1), (1, 1), (0, 0)), mode="edge")
    mejor = numpy.full((alto, ancho), numpy.inf)
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            d = numpy.abs(fa - borde[dy:dy + alto, dx:dx + ancho]).max(axis=2)
            mejor = numpy.minimum(mejor, d)
    return media, float((mejor > 48).mean())
