"""What a generator hands to the renderer: one shipped picture, its source document and, for a sheet,
its frames. Sizes are stage units; the renderer draws at DENSITY pixels a unit."""

DENSITY = 2


class Picture:
    """One file under assets/images/. `frames` maps a frame name to (x, y, w, h) in units and makes a
    frame list beside the sheet; `grid` (frame w, h, labels) makes a grid description instead."""

    def __init__(self, path, doc, frames=None, grid=None, quality=None):
        self.path = path
        self.doc = doc
        self.frames = frames
        self.grid = grid
        self.quality = quality

    @property
    def fmt(self):
        return self.path.rsplit(".", 1)[-1]

    def frame_list(self):
        """The frame list as the sprite-sheet reader expects it: pixels of the rendered sheet."""
        out = []
        for name, (x, y, w, h) in self.frames.items():
            out.append({"filename": name + ".png",
                        "frame": {k: round(v * DENSITY) for k, v in zip("xywh", (x, y, w, h))}})
        return {"frames": out, "meta": {"image": self.path.rsplit("/", 1)[-1], "scale": DENSITY}}

    def grid_description(self):
        fw, fh, labels, count = self.grid
        return {"animations": labels,
                "frames": {"width": round(fw * DENSITY), "height": round(fh * DENSITY), "count": count, "regX": 0, "regY": 0},
                "images": [self.path.rsplit("/", 1)[-1]]}
