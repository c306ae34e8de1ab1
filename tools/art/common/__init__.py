"""Helpers the art generators of every biome share: writing files, colours, SVG text, JSON text, the
star of the colour marks and the colour sorting scene documents. Each pack's own drawings stay in its
own folder."""
