/*
 * Turns a triangle soup into a tiled Detour mesh. buildNavMesh converts the settings from metres
 * to cells, picks a tile size that fits Detour's polygon ids, marks the triangles that are flat
 * enough, and then runs the Recast steps once per tile. Each finished tile is handed to the mesh,
 * which takes over its memory. Tiles with nothing to walk on are left out, and a mesh without
 * tiles is returned as null.
 */
#include "engine/packages/nav/NavBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/packages/nav/Detour.h"

namespace eng {

// Memory from dtAllocNavMesh has to go back through Detour's own free function. Defined here,
// where Detour's headers are included, so that the header gets by with a forward declaration.
void NavMeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

namespace {

// Detour's default query filter passes over polygons without any flag, so walkable ones must carry
// this.
constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object on each of buildTile's many early returns. It must not be copied, since
// both copies would free the same pointer.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    ~Owned() { Free(p); }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

// The smallest r for which 2^r is at least v: 1 gives 0, 5 gives 3 and 8 gives 3.
int ceilLog2(unsigned v) {
    int r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

// Walkable triangles: those within the slope limit, whichever way they are wound.
std::vector<unsigned char> walkableAreas(const TriangleSoup& g, float maxSlope) {
    // Comparing cosines avoids working out an angle per triangle. At 45 degrees the limit is about
    // 0.707, and flatter triangles have a larger value.
    const float limit = std::cos(maxSlope / 180.0f * 3.14159265f);
    std::vector<unsigned char> areas(static_cast<std::size_t>(g.triangleCount()), RC_NULL_AREA);
    for (int t = 0; t < g.triangleCount(); ++t) {
        const float* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &g.vertices[static_cast<std::size_t>(g.triangles[static_cast<std::size_t>(t * 3 + k)] * 3)];
        float e0[3], e1[3], n[3];
        rcVsub(e0, v[1], v[0]);
        rcVsub(e1, v[2], v[0]);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        // A degenerate triangle has a normal of length zero; it stays unwalkable and the division
        // is skipped.
        if (len > 0.0f && std::fabs(n[1]) / len > limit) areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
    }
    return areas;
}

// One tile: Recast's steps from rasterising the triangles that reach the tile
// (with a border) to Detour's tile data, allocated by Detour. False when the
// tile has nothing walkable.
bool buildTile(rcContext& ctx, const rcConfig& cfg, const TriangleSoup& g, const std::vector<unsigned char>& areas,
               int tx, int ty, const NavMeshSettings& s, unsigned char*& data, int& size) {
    rcConfig c = cfg;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The border overlaps the neighbouring tiles so that walls just outside still count. With the
    // default settings a tile is 128 * 0.3 = 38.4 m wide, and the border is 2 + 3 = 5 cells, or
    // 1.5 m, on each side.
    c.bmin[0] = cfg.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    c.bmin[2] = cfg.bmin[2] + static_cast<float>(ty) * tileWorld - border;
    c.bmax[0] = cfg.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    c.bmax[2] = cfg.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;

    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    for (int t = 0; t < g.triangleCount(); ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &g.vertices[static_cast<std::size_t>(g.triangles[static_cast<std::size_t>(t * 3 + k)] * 3)];
            lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
        }
        // Overlap is tested on x and z only, as tiles are not split by height. Steep triangles are
        // kept too, because they still act as obstacles.
        if (hi[0] < c.bmin[0] || lo[0] > c.bmax[0] || hi[1] < c.bmin[2] || lo[1] > c.bmax[2]) continue;
        tris.insert(tris.end(), g.triangles.begin() + t * 3, g.triangles.begin() + t * 3 + 3);
        triAreas.push_back(areas[static_cast<std::size_t>(t)]);
    }
    if (tris.empty()) return false;

    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), g.vertexCount(), tris.data(), triAreas.data(),
                              static_cast<int>(triAreas.size()), *solid, c.walkableClimb))
        return false;
    // These filters change the walkable marks on the solid spans, so they must run before the
    // compact field is built from them. Low obstacles come first: they gain walkable marks that
    // the ledge and headroom filters may then take away.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return false;
    // Shrinks the surface by the agent's radius, so that its centre can follow a polygon's edge
    // without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return false;
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    // Splitting into regions reads the distance field, so that has to be built first, and after
    // the erosion that changes the area.
    if (!rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return false;

    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    if (!rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours)) return false;
    if (contours->nconts == 0) return false;
    Owned<rcPolyMesh, rcFreePolyMesh> poly{rcAllocPolyMesh()};
    if (!rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *poly)) return false;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, c.detailSampleDist, c.detailSampleMaxError, *detail)) return false;
    if (poly->npolys == 0) return false;
    for (int i = 0; i < poly->npolys; ++i)
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->flags[i] = kWalkFlag;

    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = poly->verts;
    p.vertCount = poly->nverts;
    p.polys = poly->polys;
    p.polyAreas = poly->areas;
    p.polyFlags = poly->flags;
    p.polyCount = poly->npolys;
    p.nvp = poly->nvp;
    p.detailMeshes = detail->meshes;
    p.detailVerts = detail->verts;
    p.detailVertsCount = detail->nverts;
    p.detailTris = detail->tris;
    p.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in rcConfig.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    p.tileX = tx;
    p.tileY = ty;
    rcVcopy(p.bmin, poly->bmin);
    rcVcopy(p.bmax, poly->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    return dtCreateNavMeshData(&p, &data, &size);
}

}  // namespace

NavMeshPtr buildNavMesh(const TriangleSoup& g, const NavMeshSettings& s, Log& log) {
    if (g.triangleCount() == 0) {
        log.warning("Navigation mesh: no static geometry to walk on");
        return nullptr;
    }
    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounded against the agent: height and radius up, climb down. By default a climb of 0.9 m
    // over 0.2 m cells becomes 4 cells, so steps up to about 0.8 m count as climbable.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = std::max(16, s.tileSize);
    // Wider than the erosion radius, so that cells eroded merely because the tile's data ends
    // there fall in the border and not in the tile.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(g.vertices.data(), g.vertexCount(), cfg.bmin, cfg.bmax);

    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Detour's 32-bit polygon ids leave 22 bits for tiles and polygons: a scene
    // too large for the tiles doubles their size until it fits.
    int tilesX = 0, tilesY = 0, tileBits = 0;
    // For example, 10000 by 10000 cells in tiles of 128 make 79 * 79 = 6241 tiles, which need 13
    // bits. Doubled to 256 they make 40 * 40 = 1600 tiles and 11 bits, which leaves 11 bits, or
    // 2048 polygons, per tile.
    for (;;) {
        tilesX = (gw + cfg.tileSize - 1) / cfg.tileSize;
        tilesY = (gh + cfg.tileSize - 1) / cfg.tileSize;
        tileBits = ceilLog2(static_cast<unsigned>(std::max(1, tilesX * tilesY)));
        if (tileBits <= 12) break;
        cfg.tileSize *= 2;
        cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    }
    const int polyBits = 22 - tileBits;

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // The origin and tile size must match those buildTile works from, or the tile coordinates
    // would not agree with the polygons' positions.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = params.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        log.error("Navigation mesh: Detour could not set up the mesh");
        return nullptr;
    }
    // Slope does not depend on the tile, so it is worked out once for all of them.
    const std::vector<unsigned char> areas = walkableAreas(g, s.agentMaxSlope);
    int tiles = 0;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            unsigned char* data = nullptr;
            int size = 0;
            if (!buildTile(ctx, cfg, g, areas, tx, ty, s, data, size)) continue;
            // DT_TILE_FREE_DATA lets the mesh free the data, but only once the tile has been
            // added; after a failure it still has to be freed here.
            if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
            else ++tiles;
        }
    if (tiles == 0) {
        log.warning("Navigation mesh: nothing in the static geometry is walkable");
        return nullptr;
    }
    log.infof("Navigation mesh: {} tiles from {} triangles", tiles, g.triangleCount());
    return mesh;
}

}  // namespace eng
