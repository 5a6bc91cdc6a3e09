"""A small XML writer."""

_ESCAPES = str.maketrans({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "\r": "&#13;", "\n": "&#10;"})


def element(tag, attributes=None, children=(), text=""):
    """One element as a string. Attributes that are None and children that are empty are left out."""
    start = tag + "".join(f' {name}="{str(value).translate(_ESCAPES)}"'
                          for name, value in (attributes or {}).items() if value is not None)
    content = text.translate(_ESCAPES) + "".join(children)
    return f"<{start}>{content}</{tag}>" if content else f"<{start}/>"


def lines(children):
    """Puts each child on a line of its own."""
    return [f"\n{child}" for child in children if child] + ["\n"]


def document(root):
    return f'<?xml version="1.0" encoding="UTF-8"?>\n{root}\n'.encode()
