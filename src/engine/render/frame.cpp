#include "engine/render/frame.h"

#include <algorithm>
#include <utility>

namespace vrillo {
namespace {

/// Batches ready from the start, with room for a few shapes each, so that a frame which sorts its shapes into more
/// batches, or other ones, than the frames before it needs nothing new.
constexpr std::size_t BATCH_STOCK = 32;
constexpr std::size_t BATCH_STOCK_ROOM = 1024;

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

Frame::Frame() : batches_(BATCH_STOCK) {
    for (Batch& batch : batches_) batch.indices.reserve(BATCH_STOCK_ROOM);
}

void Frame::clear() {
    vertices_.clear();
    pending_.clear();
    shapeStart_ = 0;
    batchCount_ = 0;
    firstOpenBatch_ = 0;
    depthStale_ = false;
}

void Frame::clearDepth() {
    firstOpenBatch_ = batchCount_;
    depthStale_ = true;
}

void Frame::grid(Index first, Index rowLength) {
    for (Index row = first; row + rowLength < nextIndex(); row += rowLength) {
        for (Index i = row; i + 1 < row + rowLength; ++i) quad(i, i + 1, i + rowLength + 1, i + rowLength);
    }
}

void Frame::commit(const BatchState& state) {
    const Rect bounds = pendingBounds().intersection(state.clip);
    if (pending_.empty() || bounds.empty()) {
        vertices_.resize(shapeStart_);
    } else {
        Batch& batch = batchFor(state, bounds);
        batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
        batch.indices.insert(batch.indices.end(), pending_.begin(), pending_.end());
        if (batch.indices.capacity() > batchRoom_) makeRoom(batch.indices.capacity());
    }
    pending_.clear();
    shapeStart_ = nextIndex();
}

Rect Frame::pendingBounds() const {
    Rect bounds{Vec2(1), Vec2(-1)};
    for (const Vertex& vertex : vertices().subspan(shapeStart_)) {
        const Vec4& p = vertex.position;
        if (p.w <= 0) return BatchState::WHOLE_SCREEN;
        // Most vertices lie flat on the screen already, and dividing is slow.
        const Vec2 point = p.w == 1 ? Vec2(p) : Vec2(p) / p.w;
        bounds.min.x = std::min(bounds.min.x, point.x);
        bounds.min.y = std::min(bounds.min.y, point.y);
        bounds.max.x = std::max(bounds.max.x, point.x);
        bounds.max.y = std::max(bounds.max.y, point.y);
    }
    return bounds;
}

void Frame::makeRoom(std::size_t room) {
    batchRoom_ = room;
    // All of them now, in a frame that has grown anyway, rather than each when it first needs it.
    for (Batch& batch : batches_) batch.indices.reserve(room);
}

Frame::Batch& Frame::batchFor(const BatchState& state, const Rect& bounds) {
    Batch* earliest = nullptr;
    for (std::size_t i = batchCount_; i > firstOpenBatch_; --i) {
        Batch& batch = batches_[i - 1];
        if (batch.state == state) earliest = &batch;
        if (overlap(batch.bounds, bounds)) break;
    }
    if (earliest != nullptr) return *earliest;

    if (batchCount_ == batches_.size()) batches_.emplace_back().indices.reserve(batchRoom_);
    Batch& batch = batches_[batchCount_++];
    batch.state = state;
    batch.bounds = bounds;
    batch.clearsDepth = std::exchange(depthStale_, false);
    batch.indices.clear();
    return batch;
}

}  // namespace vrillo
