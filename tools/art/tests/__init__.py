"""Checks of the shared art toolkit and of the biome packages built on it."""
