"""The art toolkit every biome package draws with: the house style's colours and outline, the one
Shades type, the one colour → mark table with its drawer, the SVG shapes and document, the JSON text
of skeletons, and where and how the files are written."""
