"""Shapes, light and export for the office's models, run inside Blender (bpy). Everything is
written in the game's axes (x right, y up, z forward) and turned into Blender's (z up) here;
the glTF exporter turns it back. Nothing here reads the clock or an unseeded random source, so
a model built twice is the same bytes."""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

# Game (x, y, z) -> Blender (x, -z, y): glTF's +Y up and +Z forward are Blender's +Z and -Y.
TO_BLENDER = Matrix(((1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))


def blender_point(p):
    return Vector((p[0], -p[2], p[1]))


def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


class Model:
    """One model: parts in named materials, lit by ambient occlusion, exported as one mesh
    whose primitives are its materials in the order they were first used."""

    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new('UVMap')
        self.materials = []  # (name, rgba, emission)

    def material(self, name, rgba, emission=0.0):
        for i, (n, _, _) in enumerate(self.materials):
            if n == name:
                return i
        self.materials.append((name, tuple(rgba), emission))
        return len(self.materials) - 1

    def _add(self, made, material, matrix):
        index = self.material(*material)
        verts = made['verts']
        bmesh.ops.transform(self.bm, matrix=TO_BLENDER @ matrix, verts=verts)
        faces = {f for v in verts for f in v.link_faces}
        for f in sorted(faces, key=lambda f: f.index):
            f.material_index = index
            f.smooth = False
        return faces

    def box(self, size, centre, material, rotate_y=0.0, rotate_x=0.0):
        """An axis-aligned box of `size` (x, y, z) around `centre`, turned about y then x."""
        made = bmesh.ops.create_cube(self.bm, size=1.0, calc_uvs=True)
        m = (Matrix.Translation(Vector(centre)) @ Matrix.Rotation(math.radians(rotate_y), 4, 'Y') @
             Matrix.Rotation(math.radians(rotate_x), 4, 'X') @ Matrix.Diagonal(Vector((*size, 1.0))))
        return self._add(made, material, m)

    def cylinder(self, radius, height, centre, material, segments=12, top_radius=None, axis='Y'):
        """A cylinder (or a cone's frustum with `top_radius`) of `height` along `axis` around
        `centre`."""
        made = bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=False, segments=segments, radius1=radius,
                                     radius2=radius if top_radius is None else top_radius, depth=height,
                                     calc_uvs=True)
        # create_cone stands along Blender's local z; turn it onto the game's y (or x, z).
        turn = {'Y': Matrix.Rotation(-math.pi / 2, 4, 'X'), 'X': Matrix.Rotation(math.pi / 2, 4, 'Y'),
                'Z': Matrix.Identity(4)}[axis]
        return self._add(made, material, Matrix.Translation(Vector(centre)) @ turn)

    def sphere(self, radii, centre, material, subdivisions=1):
        made = bmesh.ops.create_icosphere(self.bm, subdivisions=subdivisions, radius=1.0, calc_uvs=True)
        return self._add(made, material, Matrix.Translation(Vector(centre)) @ Matrix.Diagonal(Vector((*radii, 1.0))))

    def quad(self, size, centre, material, facing='-z', rotate_x=0.0):
        """A flat rectangle of `size` (width, height) whose texture fills it, seen from
        `facing` ('-z' or '+z')."""
        w, h = size[0] / 2, size[1] / 2
        corners = [(-w, -h), (w, -h), (w, h), (-w, h)]
        if facing == '-z':  # seen from -z, x runs the other way round
            corners = [(-x, y) for x, y in corners]
        verts = [self.bm.verts.new((x, y, 0.0)) for x, y in corners]
        face = self.bm.faces.new(verts)
        for loop, uv in zip(face.loops, ((0, 0), (1, 0), (1, 1), (0, 1))):
            loop[self.uv].uv = uv
        m = Matrix.Translation(Vector(centre)) @ Matrix.Rotation(math.radians(rotate_x), 4, 'X')
        if facing == '-z':
            m = m @ Matrix.Rotation(math.pi, 4, 'Y') @ Matrix.Diagonal(Vector((-1.0, 1.0, 1.0, 1.0)))
        self._add({'verts': verts}, material, m)
        self.bm.normal_update()
        if (face.normal.y > 0) != (facing == '-z'):  # Blender's -y is the game's +z
            face.normal_flip()

    def leaf(self, size, centre, material, rotate_y=0.0, rotate_x=0.0):
        """A leaf blade: a thin closed diamond `size` (width, thickness, half length) long,
        from its stem at `centre` along its own +z."""
        w, t, length = size
        points = [(0, 0, 0), (w / 2, 0, length * 0.6), (0, 0, 2 * length), (-w / 2, 0, length * 0.6),
                  (0, t, length * 0.6), (0, -t, length * 0.6)]
        v = [self.bm.verts.new(p) for p in points]
        faces = []
        for a, b in ((0, 1), (1, 2), (2, 3), (3, 0)):
            faces.append(self.bm.faces.new((v[a], v[b], v[4])))
            faces.append(self.bm.faces.new((v[b], v[a], v[5])))
        m = (Matrix.Translation(Vector(centre)) @ Matrix.Rotation(math.radians(rotate_y), 4, 'Y') @
             Matrix.Rotation(math.radians(rotate_x), 4, 'X'))
        self._add({'verts': v}, material, m)
        bmesh.ops.recalc_face_normals(self.bm, faces=faces)

    def fit(self, box_size):
        """Divides the model by `box_size` when it is exported (after its light is baked at
        its modelled size): for a model drawn on an object that is scaled to that box (a
        shelf that is also its collider), so it shows at its modelled size."""
        self.fit_box = box_size

    def apply_fit(self):
        box = getattr(self, 'fit_box', None)
        if box:
            m = Matrix.Diagonal(Vector((1 / box[0], 1 / box[2], 1 / box[1], 1.0)))
            bmesh.ops.transform(self.bm, matrix=m, verts=self.bm.verts)

    def triangles(self):
        return sum(len(f.verts) - 2 for f in self.bm.faces)


# A hemisphere of directions, denser towards the normal (cosine weighted), on a fixed spiral.
def _hemisphere(count):
    golden = math.pi * (3 - math.sqrt(5))
    out = []
    for i in range(count):
        r = math.sqrt((i + 0.5) / count)
        a = i * golden
        out.append(Vector((r * math.cos(a), r * math.sin(a), math.sqrt(max(0.0, 1 - r * r)))))
    return out


def _around(normal, local):
    """`local` (z along the normal) turned into the frame of `normal`."""
    helper = Vector((1, 0, 0)) if abs(normal.x) < 0.9 else Vector((0, 1, 0))
    t = normal.cross(helper).normalized()
    b = normal.cross(t)
    return t * local.x + b * local.y + normal * local.z


def _srgb(linear):
    """The byte colour layer keeps sRGB and the exporter writes it out linear; this is what
    comes out as `linear`, the value the game multiplies its colours by."""
    return 12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055


def bake_light(model, floor=0.0, reach=0.6, rays=48, ceiling=0.35):
    """Bakes the light into vertex colours, per face corner: ambient occlusion against the
    model itself and the floor it stands on, and light from the ceiling's panels for faces
    that look up. The renderer multiplies it into the material's colour and pays nothing."""
    bm = model.bm
    bm.normal_update()
    occluder = bm.copy()
    if floor is not None:  # the office floor at the model's foot: game y = `floor`
        size = 20.0
        vs = [occluder.verts.new((x, y, floor)) for x, y in ((-size, -size), (size, -size), (size, size), (-size, size))]
        occluder.faces.new(vs)
    tree = BVHTree.FromBMesh(occluder)
    occluder.free()
    directions = _hemisphere(rays)
    colours = bm.loops.layers.color.new('Col')
    cache = {}
    for face in bm.faces:
        n = face.normal.copy()
        for loop in face.loops:
            # A corner pulled a little into its face, so the rays leave from its surface and not
            # from the edge it shares with the neighbouring face.
            p = loop.vert.co.lerp(face.calc_center_median(), 0.08) + n * 1e-3
            key = (tuple(round(c, 5) for c in p), tuple(round(c, 4) for c in n))
            if key not in cache:
                open_sky = 0.0
                for d in directions:
                    hit = tree.ray_cast(p, _around(n, d), reach)
                    open_sky += 1.0 if hit[0] is None else min(1.0, hit[3] / reach) ** 2
                ao = open_sky / len(directions)
                up = max(0.0, n.z)
                shade = min(1.0, 0.42 + 0.58 * ao + ceiling * up * ao)
                cache[key] = shade
            s = _srgb(cache[key])
            loop[colours] = (s, s, s, 1.0)


def export(model, path):
    """Writes `model` as a binary glTF with its materials (base colour, emission) and its baked
    light as COLOR_0, and nothing else: no cameras, lights, extras or animation."""
    model.apply_fit()
    mesh = bpy.data.meshes.new(model.name)
    model.bm.to_mesh(mesh)
    model.bm.free()
    for name, rgba, emission in model.materials:
        mat = bpy.data.materials.new(name)
        mat.use_nodes = True
        bsdf = mat.node_tree.nodes['Principled BSDF']
        bsdf.inputs['Base Color'].default_value = rgba
        bsdf.inputs['Roughness'].default_value = 0.8
        if emission > 0:
            bsdf.inputs['Emission'].default_value = (emission, emission, emission, 1.0)
        mat.use_backface_culling = True  # every part is closed or seen from its front only
        if rgba[3] < 1.0:
            mat.blend_method = 'BLEND'
        mesh.materials.append(mat)
    obj = bpy.data.objects.new(model.name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    bpy.ops.object.select_all(action='DESELECT')
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.export_scene.gltf(filepath=path, export_format='GLB', use_selection=True, export_colors=True,
                              export_normals=True, export_texcoords=True, export_materials='EXPORT',
                              export_cameras=False, export_lights=False, export_extras=False,
                              export_animations=False, export_yup=True, export_apply=False)
