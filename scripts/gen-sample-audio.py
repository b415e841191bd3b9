#!/usr/bin/env python3
"""Writes the engine's small sample media into content/Resources/EngineSamples/:
click.wav (0.05 s), tone.wav (1.5 s, 440 Hz), chime.wav (0.5 s, stereo) and
clip.y4m (a 2 s, 10 fps, 32x24 video of moving colour bands) for the video player, and the
plain-colour part sprites of the sample armature (SwingParts/*.png).
Everything is generated here, so the files are the project's own. Run from the repository root."""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "EngineSamples")


def write_wav(name, seconds, channels, rate, sample):
    frames = int(round(seconds * rate))
    data = bytearray()
    for i in range(frames):
        for c in range(channels):
            v = max(-1.0, min(1.0, sample(i / rate, c)))
            data += struct.pack("<h", int(v * 32767))
    block = channels * 2
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * block, block, 16)
    header += b"data" + struct.pack("<I", len(data))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(header + data)


def write_y4m(name, width, height, fps, frames):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(f"YUV4MPEG2 W{width} H{height} F{fps}:1 Ip A1:1 C420jpeg\n".encode())
        for n in range(frames):
            f.write(b"FRAME\n")
            y = bytearray()
            for row in range(height):
                for col in range(width):
                    y.append((((col + n * 2) // 8) % 2) * 160 + 48)
            u = bytes([(n * 12) % 256]) * ((width // 2) * (height // 2))
            v = bytes([255 - (n * 12) % 256]) * ((width // 2) * (height // 2))
            f.write(bytes(y) + u + v)


def write_png(name, width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    rate = 8000
    write_wav("click.wav", 0.05, 1, rate, lambda t, c: math.exp(-t * 120) * math.sin(2 * math.pi * 1800 * t))
    write_wav("tone.wav", 1.5, 1, rate, lambda t, c: 0.4 * math.sin(2 * math.pi * 440 * t) * min(1.0, (1.5 - t) * 20))
    write_wav("chime.wav", 0.5, 2, rate,
              lambda t, c: 0.3 * math.exp(-t * 6) * math.sin(2 * math.pi * (660 if c == 0 else 880) * t))
    write_y4m("clip.y4m", 32, 24, 10, 20)
    write_png("SwingParts/base.png", 40, 10, (90, 70, 50, 255))
    write_png("SwingParts/arm.png", 8, 60, (150, 150, 160, 255))
    write_png("SwingParts/bulb_off.png", 20, 20, (80, 80, 60, 255))
    write_png("SwingParts/bulb_on.png", 20, 20, (255, 230, 120, 255))
    return 0


if __name__ == "__main__":
    sys.exit(main())
