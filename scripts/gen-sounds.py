#!/usr/bin/env python3
"""Generates the app's sound clips: one WAV per sound, named like its sound member.

Language-neutral clips go to content/Resources/Sounds; the voiced clips (the animal voices) go to
Sounds_zh and Sounds_en in a one-syllable and a two-syllable form. Mono, 22050 Hz, 16-bit. The
music clips are a few seconds long and loop seamlessly (every note ends at silence). The talking
clocks' words go to "time": Chinese "sd_<word>", English "en_sd_<word>", spoken by espeak-ng when
it is installed (Mandarin and English voices), else a voice-like tone per syllable. Standard
library only; the output is the same on every run.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")

NEUTRAL = ("click1 click2 click3 click4 eatFood1 eatFood2 CEEat ChangeClothes changeWeather openDoor "
           "openBanshi closeBanshi compoundFood clickLight openChouTi closeChouTi addCoffee huaZhuang "
           "dropWater huasa eraser waterPool BackBtn PutInTrash getCoin confirm closeConfirm openConfirm "
           "wrongNum unlockFurniture putFurniture toiletPaper elevator drink openClothesShelf openToilet "
           "flowerWindow fire closeFire toilet shark touYing camera makeJuice spirit ghost dryer DaYin "
           "fatiaoDinosaur fatiaoDuck spongeBubble bottleBubble radio OpenLaser CloseLaser").split()
VOICED = "mao lu shizi tuzi houzi niao hema gou zhu yang baozi banma niu kaola xiongmao bianfu lang songshu qie huli".split()
MUSIC = "SelectRoom_Bg Floor1_Bg Floor2_Bg Floor3_Bg Floor4_Bg Floor5_Bg Floor6_Bg".split()
# `none` stands for no sound: its clip is a short silence.

# The clock's words: clip word -> what is said. Chinese reads 24-hour times ("time", hour, "dian",
# minute, "fen"); English 12-hour ones ("now", hour, minute, "am"/"pm"). English "0" is only ever
# asked for as the minute of a full hour, so it says "o'clock".
ZH_NUMBERS = "一 二 三 四 五 六 七 八 九 十".split()
TIME_ZH = dict({str(i + 1): w for i, w in enumerate(ZH_NUMBERS)},
               **{"24": "二十四", "time": "现在时间", "dian": "点", "fen": "分"})
EN_NUMBERS = ("o'clock one two three four five six seven eight nine ten eleven twelve thirteen "
              "fourteen fifteen sixteen seventeen eighteen nineteen twenty").split()
TIME_EN = dict({str(i): w for i, w in enumerate(EN_NUMBERS)},
               **{"30": "thirty", "40": "forty", "50": "fifty", "now": "it is now", "am": "A M", "pm": "P M"})


def seed_of(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name))


def envelope(i, n, attack=0.01):
    a = max(1, int(attack * RATE))
    if i < a:
        return i / a
    return max(0.0, (n - i) / max(1, n - a))


def tone(freq_from, freq_to, seconds, shape="sine", noise=0.0, rng=None):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2 * math.pi * freq / RATE
        if shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        if noise:
            v = v * (1 - noise) + rng.uniform(-1, 1) * noise
        out.append(v * envelope(i, n))
    return out


def effect(name):
    rng = random.Random(seed_of(name))
    if name in ("click1", "click2", "click3", "click4"):
        f = 900 + 250 * int(name[-1])
        return tone(f, f * 0.6, 0.05, "tri")
    base = rng.choice([330, 392, 440, 523, 587, 659, 784])
    kind = seed_of(name) % 4
    if kind == 0:
        return tone(base, base * 1.5, 0.2)
    if kind == 1:
        return tone(base * 1.5, base, 0.25, "tri")
    if kind == 2:
        return tone(base, base, 0.18, "square", noise=0.3, rng=rng)
    return tone(base * 0.5, base * 0.5, 0.3, noise=0.8, rng=rng)


def voice(name, syllables, rng):
    # A vowel-like buzz with two formant partials per syllable, the pitch moving like speech.
    out = []
    pitch = 180 + seed_of(name) % 160
    for s in range(syllables):
        n = int(0.22 * RATE)
        f0 = pitch * (1.0 + 0.15 * rng.uniform(-1, 1))
        f1 = f0 * (1.3 if s % 2 else 0.8)
        phase = 0.0
        for i in range(n):
            t = i / n
            f = f0 + (f1 - f0) * t
            phase += 2 * math.pi * f / RATE
            v = 0.6 * math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.1 * math.sin(5 * phase)
            out.append(v * math.sin(math.pi * t))
        out.extend([0.0] * int(0.03 * RATE))
    return out


def music(name):
    rng = random.Random(seed_of(name))
    scale = [262, 294, 330, 392, 440, 523, 587, 659]
    beat = 0.25
    out = []
    for _ in range(12):  # 3 seconds; each note decays to silence, so the end meets the start
        f = rng.choice(scale)
        n = int(beat * RATE)
        for i in range(n):
            t = i / n
            v = 0.5 * math.sin(2 * math.pi * f * i / RATE) + 0.2 * math.sin(2 * math.pi * f * 0.5 * i / RATE)
            out.append(v * (1 - t) ** 2 * min(1.0, i / 50))
    return out


def write(folder, name, samples, gain=0.5):
    path = os.path.join(ROOT, folder, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def read_mono(path):
    with wave.open(path, "rb") as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        raw = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError("not 16-bit")
    values = struct.unpack("<%dh" % (len(raw) // 2), raw)
    mono = [sum(values[i:i + channels]) / channels / 32767 for i in range(0, len(values), channels)]
    if rate == RATE:
        return mono
    step = rate / RATE
    return [mono[int(i * step)] for i in range(int(len(mono) / step))]


def trim(samples, threshold=0.01):
    loud = [i for i, v in enumerate(samples) if abs(v) > threshold]
    if not loud:
        return samples
    pad = int(0.02 * RATE)
    return samples[max(0, loud[0] - pad):loud[-1] + pad]


def spoken(text, voice_name):
    """The text spoken by espeak-ng, or None without it (or when it fails)."""
    program = shutil.which("espeak-ng")
    if not program:
        return None
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "word.wav")
        try:
            subprocess.run([program, "-v", voice_name, "-s", "140", "-w", out, "--", text],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
            samples = read_mono(out)
        except (OSError, subprocess.SubprocessError, ValueError, wave.Error):
            return None
    peak = max((abs(v) for v in samples), default=0.0)
    return [v / peak * 0.9 for v in trim(samples)] if peak > 0 else None


def time_words():
    """(clip name, samples) of every clock word; True when a speech synthesiser spoke them."""
    clips, synthesised = [], True
    for prefix, table, voice_name, per_word in (("sd_", TIME_ZH, "cmn", 1), ("en_sd_", TIME_EN, "en", 2)):
        for word, text in table.items():
            samples = spoken(text, voice_name)
            if samples is None:
                synthesised = False
                syllables = len(text) if prefix == "sd_" else max(1, len(text.split()) * per_word // 2)
                samples = voice(prefix + word, syllables, random.Random(seed_of(prefix + word)))
            clips.append((prefix + word, samples))
    return clips, synthesised


def main():
    for name in NEUTRAL:
        write("Sounds", name, effect(name))
    write("Sounds", "none", [0.0] * int(0.05 * RATE))
    for name in MUSIC:
        write("Sounds", name, music(name), gain=0.4)
    for name in VOICED:
        write("Sounds_zh", name, voice(name, 1, random.Random(seed_of(name))))
        write("Sounds_en", name, voice(name, 2, random.Random(seed_of(name) + 1)))
    clips, synthesised = time_words()
    for name, samples in clips:
        write("time", name, samples, gain=1.0 if synthesised else 0.5)
    if not synthesised:
        print("espeak-ng not found (or it failed): the clock's words are tones", file=sys.stderr)
    count = len(NEUTRAL) + 1 + len(MUSIC) + len(VOICED) + len(clips)
    print(f"{count} sounds written under {os.path.normpath(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
