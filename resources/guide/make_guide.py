#!/usr/bin/env python3
"""Turns the README into the user guide: one HTML page with its pictures beside it.

    usage: make_guide.py README.md SCREENSHOT_DIR OUTPUT_DIR

Writes OUTPUT_DIR/index.html and copies every picture the page shows from SCREENSHOT_DIR
into OUTPUT_DIR/screenshots/ (and no other). A picture the README names that does not exist is an error,
so the guide never ships with a broken image.
"""
import html
import re
import shutil
import sys
from pathlib import Path

import markdown

TITLE = "Vantrell Subscriptions — User Guide"

STYLE = """
body { font-family: sans-serif; line-height: 1.5; max-width: 50em; margin: 2em auto; padding: 0 1em; color: #222; }
h1, h2 { border-bottom: 1px solid #ddd; padding-bottom: .2em; }
img { max-width: 100%; height: auto; border: 1px solid #ccc; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: .6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: .2em .6em; text-align: left; }
"""

IMAGE_REFERENCE = re.compile(r"\]\((?:\./)?docs/screenshots/([^)\s]+)\)")


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    readme, screenshots, output = Path(argv[1]), Path(argv[2]), Path(argv[3])
    text = readme.read_text(encoding="utf-8")

    pictures = sorted(set(IMAGE_REFERENCE.findall(text)))
    missing = [name for name in pictures if not (screenshots / name).is_file()]
    if missing:
        sys.exit(f"{readme}: no such picture in {screenshots}: {', '.join(missing)}")
    # The pictures sit in screenshots/ beside the page.
    text = IMAGE_REFERENCE.sub(r"](screenshots/\1)", text)

    body = markdown.markdown(text, extensions=["tables", "fenced_code"], output_format="html")
    page = (
        "<!DOCTYPE html>\n"
        '<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(TITLE)}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
        f"{body}\n</body>\n</html>\n"
    )

    # Start the pictures afresh, so one the README no longer shows is not installed.
    shutil.rmtree(output / "screenshots", ignore_errors=True)
    (output / "screenshots").mkdir(parents=True)
    for name in pictures:
        shutil.copyfile(screenshots / name, output / "screenshots" / name)
    (output / "index.html").write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
