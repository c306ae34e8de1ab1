"""The shelf's pictures: the shipped catalogue (its metadata and content documents, each app's icon
and banner and the badge, into assets/shelf/) and the shelf's own buttons and plates (SVG, into
assets/art/shelf/)."""

import hashlib
import json

from common.files import assets, write

from . import catalogue, plates


def write_bytes(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def generate(out):
    """Writes the catalogue and the pictures under the output root `out`."""
    shelf = assets(out) / "shelf"
    text = json.dumps(catalogue.content(), indent=2, ensure_ascii=False) + "\n"
    write(shelf / "ios" / "content.en.json", text)
    metadata = {"md5": hashlib.md5(text.encode()).hexdigest(), "root": "file://shelf/images",
                "data": "file://shelf/ios/content.en.json"}
    write(shelf / "ios" / "metadata.en.json", json.dumps(metadata, indent=2) + "\n")
    for app_id, _, _, _, colours in catalogue.APPS:
        write_bytes(shelf / "images" / f"{app_id}-icon.png", catalogue.icon(app_id, colours))
        write_bytes(shelf / "images" / f"{app_id}-banner.png", catalogue.banner(app_id, colours))
    write_bytes(shelf / "images" / "badge.png", catalogue.badge())
    for name, svg in plates.pictures().items():
        write(assets(out) / "art" / "shelf" / f"{name}.svg", svg)
