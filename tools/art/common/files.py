"""Where the generated files go and how they are written."""

from pathlib import Path

from .jsontext import compact, header

CHECKOUT = Path(__file__).resolve().parents[3]  # the default output root: the checkout's top folder


def assets(out):
    """The assets folder under the output root `out`."""
    return Path(out) / "assets"


def write(path, text):
    """Writes `text` to `path`, making its folders first."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def write_json(path, value, width=110, comment=None):
    """Writes `value` as compact JSON lines of at most `width` characters, under the `//` lines of
    `comment` when there is one."""
    write(path, (header(comment) if comment else "") + compact(value, width) + "\n")
