#!/usr/bin/env python3
"""Packs a content folder into a bundle the game can open, and says its checksum.

    python3 -B tools/bundle/pack.py FOLDER OUT.bundle [--list checksum.json]

FOLDER holds "manifest.json" ({"format": 1, "scenes": [...]}, the first scene opens first),
"scenes/NAME.json", "prefabs/NAME.json" and files below "art/", "sounds/" and "skeletons/";
anything else, a scene the manifest lists without its document, or a folder over the game's caps is
refused before anything is written. The archive is deterministic (entries in path order, a fixed
time stamp), so the same folder always packs to the same bytes and the same checksum.

It prints the bundle's "crc": the CRC-32 of the whole file as a decimal number, the value the
content server's "checksum.json" gives it. With --list it also sets the bundle's entry in that list
(creating it when missing), so the list and the bundle are published together.
"""

import argparse
import json
import os
import re
import sys
import tempfile
import zipfile
import zlib

MAX_ENTRIES = 2048
MAX_ENTRY_BYTES = 32 << 20
MAX_TOTAL_BYTES = 160 << 20
FILE_FOLDERS = ("art/", "sounds/", "skeletons/")
DOCUMENT_FOLDERS = ("scenes/", "prefabs/")
PLAIN_NAME = re.compile(r"^[A-Za-z0-9_-]{1,128}$")
BUNDLE_NAME = re.compile(r"^[A-Za-z0-9_-][A-Za-z0-9._-]*\.bundle$")
FIXED_TIME = (2020, 1, 1, 0, 0, 0)


class PackError(Exception):
    pass


def entries_of(folder):
    """Every file below the folder as (archive path, file path), in path order."""
    found = []
    for base, folders, files in os.walk(folder):
        folders.sort()
        for name in sorted(files):
            path = os.path.join(base, name)
            found.append((os.path.relpath(path, folder).replace(os.sep, "/"), path))
    return sorted(found)


def check_manifest(text):
    try:
        manifest = json.loads(text)
    except ValueError as error:
        raise PackError(f"manifest.json: not JSON ({error})")
    if not isinstance(manifest, dict) or set(manifest) != {"format", "scenes"}:
        raise PackError('manifest.json: must hold exactly "format" and "scenes"')
    if manifest["format"] != 1:
        raise PackError("manifest.json: not format 1")
    scenes = manifest["scenes"]
    if not isinstance(scenes, list) or not scenes:
        raise PackError('manifest.json: "scenes" must list at least one scene')
    for scene in scenes:
        if not isinstance(scene, str) or not PLAIN_NAME.match(scene):
            raise PackError(f"manifest.json: {scene!r} is not a plain scene name")
    return scenes


def check_folder(folder):
    entries = entries_of(folder)
    if len(entries) > MAX_ENTRIES:
        raise PackError(f"more than {MAX_ENTRIES} files")
    total = 0
    paths = set()
    for archive_path, path in entries:
        size = os.path.getsize(path)
        total += size
        if size > MAX_ENTRY_BYTES:
            raise PackError(f"{archive_path}: larger than {MAX_ENTRY_BYTES} bytes")
        is_document = archive_path.startswith(DOCUMENT_FOLDERS) and archive_path.endswith(".json")
        if archive_path != "manifest.json" and not is_document and not archive_path.startswith(FILE_FOLDERS):
            raise PackError(f"{archive_path}: not a manifest, document, picture, sound or skeleton")
        paths.add(archive_path)
    if total > MAX_TOTAL_BYTES:
        raise PackError(f"more than {MAX_TOTAL_BYTES} bytes in all")
    if "manifest.json" not in paths:
        raise PackError("no manifest.json")
    with open(os.path.join(folder, "manifest.json"), encoding="utf-8") as manifest:
        for scene in check_manifest(manifest.read()):
            if f"scenes/{scene}.json" not in paths:
                raise PackError(f"the manifest's scene {scene!r} has no scenes/{scene}.json")
    return entries


def pack(folder, out):
    """Writes the bundle and returns its crc (the CRC-32 of the file)."""
    entries = check_folder(folder)
    directory = os.path.dirname(os.path.abspath(out))
    handle, temporary = tempfile.mkstemp(dir=directory, suffix=".part")
    try:
        with os.fdopen(handle, "wb") as raw, zipfile.ZipFile(raw, "w", zipfile.ZIP_DEFLATED) as archive:
            for archive_path, path in entries:
                info = zipfile.ZipInfo(archive_path, FIXED_TIME)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                with open(path, "rb") as source:
                    archive.writestr(info, source.read())
        os.chmod(temporary, 0o644)
        os.replace(temporary, out)
    except BaseException:
        os.unlink(temporary)
        raise
    with open(out, "rb") as bundle:
        return zlib.crc32(bundle.read()) & 0xFFFFFFFF


def set_list_entry(list_file, bundle_name, crc):
    entries = []
    if os.path.exists(list_file):
        with open(list_file, encoding="utf-8") as stored:
            entries = json.load(stored)
    entries = [entry for entry in entries if entry.get("name") != bundle_name]
    entries.append({"name": bundle_name, "crc": str(crc)})
    with open(list_file, "w", encoding="utf-8") as written:
        json.dump(entries, written, indent=2)
        written.write("\n")


def main(argv):
    parser = argparse.ArgumentParser(description="Packs a content folder into a bundle.")
    parser.add_argument("folder")
    parser.add_argument("out", help="NAME.bundle")
    parser.add_argument("--list", help="a checksum.json whose entry for the bundle is set")
    arguments = parser.parse_args(argv)
    bundle_name = os.path.basename(arguments.out)
    if not BUNDLE_NAME.match(bundle_name):
        print(f"pack: {bundle_name!r} is not a plain NAME.bundle", file=sys.stderr)
        return 2
    try:
        crc = pack(arguments.folder, arguments.out)
    except PackError as error:
        print(f"pack: {arguments.folder}: {error}", file=sys.stderr)
        return 1
    if arguments.list:
        set_list_entry(arguments.list, bundle_name, crc)
    print(crc)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
