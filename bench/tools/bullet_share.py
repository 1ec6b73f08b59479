#!/usr/bin/env python3
"""The share of a callgrind profile that lies outside Bullet.

Bullet is every function of its libraries, every one of its inline functions wherever the
compiler emitted it (an inline such as btMatrix3x3::getRotation, emitted in our binary, is taken
there by Bullet's own calls too), and everything those call (malloc, libm). The rest, the engine,
the game logic and the runtime they call, is outside. Instructions (Ir) are counted.

    bench/tools/bullet_share.py callgrind.out
"""
import collections
import re
import sys

BULLET_LIBS = ("libBullet", "libLinearMath")
BULLET_NAMES = re.compile(r"(bt|Bt|gjkepa2|quatRotate|shortestArcQuat|CProfile|InplaceSolver|void btDbvt)")


def is_bullet(obj, fn):
    return any(lib in obj for lib in BULLET_LIBS) or BULLET_NAMES.match(fn) is not None


def main(path):
    names = {"ob": {}, "fn": {}}

    def name(kind, text):
        # callgrind compresses names: "(12) name" defines number 12, "(12)" refers to it.
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text
        if m.group(2):
            names[kind][m.group(1)] = m.group(2)
        return names[kind].get(m.group(1), "?")

    obj = fn = callee_obj = callee_fn = ""
    in_call = False
    total = bullet = called_by_bullet = 0
    outside = collections.Counter()
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                obj = name("ob", line[3:])
            elif line.startswith("fn="):
                fn = name("fn", line[3:])
                callee_obj = ""
            elif line.startswith("cob="):
                callee_obj = name("ob", line[4:])
            elif line.startswith("cfn="):
                callee_fn = name("fn", line[4:])
            elif line.startswith("calls="):
                in_call = True
            elif line[:1].isdigit() or line[:1] in "+-*":
                parts = line.split()
                if len(parts) < 2:
                    continue
                cost = int(parts[1])
                caller_is_bullet = is_bullet(obj, fn)
                if in_call:
                    # The inclusive cost of a call: Bullet's when Bullet calls out of itself.
                    in_call = False
                    if caller_is_bullet and not is_bullet(callee_obj or obj, callee_fn):
                        called_by_bullet += cost
                    callee_obj = ""
                    continue
                total += cost
                if caller_is_bullet:
                    bullet += cost
                else:
                    outside[fn] += cost
    if total == 0:
        sys.exit(f"{path}: no costs")
    rest = total - bullet - called_by_bullet
    print(f"instructions: {total:,}")
    print(f"Bullet's own code: {100 * bullet / total:.2f} %; what Bullet calls outside it: {100 * called_by_bullet / total:.2f} %")
    print(f"outside Bullet: {100 * rest / total:.2f} %")
    print("the largest functions outside Bullet's code (their own instructions; libm and malloc partly called by Bullet):")
    for f, c in outside.most_common(12):
        print(f"  {100 * c / total:5.2f} %  {f[:110]}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
