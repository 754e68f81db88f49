#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;
class RectMask2D;
class Transform;

/// The rectangle a UI object occupies within its parent's rectangle. It sits beside the object's
/// Transform and drives that Transform's local x and y: the pivot lies at `anchoredPosition` from
/// the anchor reference point. Moving the Transform directly (localPosition) moves the rectangle
/// too; anchoredPosition follows. Rotation and scale come from the Transform.
class RectTransform : public Component {
 public:
  RectTransform() { SkipFrameHooks(); }
  enum class Axis { Horizontal, Vertical };

  /// The object's RectTransform, added when it has none.
  static RectTransform& Require(GameObject& object);

  const Vector2& anchorMin() const { return anchorMin_; }
  const Vector2& anchorMax() const { return anchorMax_; }
  const Vector2& pivot() const { return pivot_; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  /// The pivot's offset from the anchor reference point, in the parent's units.
  Vector2 anchoredPosition() const;

  void SetAnchorMin(const Vector2& anchor);
  void SetAnchorMax(const Vector2& anchor);
  void SetAnchors(const Vector2& min, const Vector2& max);
  /// Keeps anchoredPosition, so the rectangle moves around the pivot.
  void SetPivot(const Vector2& pivot);
  void SetSizeDelta(const Vector2& size);
  void SetAnchoredPosition(const Vector2& position);
  /// Sets sizeDelta so the rectangle has `size` along one axis with the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// Edge offsets from the anchors: lower-left corner, upper-right corner.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(const Vector2& offset);
  void SetOffsetMax(const Vector2& offset);
  /// Anchors (0,0)-(1,1), no offsets: fills the parent.
  void StretchToParent();

  /// The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
  Rect rect() const;
  /// rect() inside a parent rectangle already known (the layout pass hands it down).
  Rect RectIn(const Rect& parent) const;
  /// Lower-left, upper-left, upper-right, lower-right in local space / world space. For a
  /// screen-space canvas, world space is screen pixels.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  /// Axis-aligned bounds of the world corners, x and y.
  Rect worldRect() const;

  /// The parent's rectangle in its local space (zero size without a RectTransform parent).
  Rect parentRect() const;

  /// Writes the Transform's local x, y from the current anchors and parent rectangle. The UI
  /// calls it for every widget before hit testing and drawing.
  void ApplyLayout();
  /// ApplyLayout inside a parent rectangle already known.
  void ApplyLayout(const Rect& parent);
  /// Lays out the chain from the root canvas down to this object now, so world positions read
  /// right after a parent or the window changed size.
  void UpdateLayoutChain() const;

  /// The first Graphic and RectMask2D of this object; looked up again only when its components
  /// change, so the layout pass does not search them every frame.
  Graphic* graphic() const;
  RectMask2D* mask() const;

  /// Bumped whenever a rectangle may have changed size or anchoring (a setter changed it, or a
  /// RectTransform came alive); while it stands still, laying out again would move nothing.
  static std::uint64_t layoutGeneration() { return layoutGeneration_; }

  void OnEnable() override;

 private:
  static inline std::uint64_t layoutGeneration_ = 0;

  /// Pull, `change` the anchors, pivot, size or position, note a new shape, Push.
  template <typename Change>
  void Reshape(Change change);
  void Pull() const;
  void Push();
  void Push(const Rect& parent);
  void FindParts() const;
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // anchoredPosition is the truth; the Transform's local position mirrors it. When code moves
  // the Transform (its version changes) the next read takes the offset back from it.
  mutable Vector2 anchoredPosition_;
  mutable Vector2 reference_;  // anchor reference point the last sync used
  mutable std::uint64_t syncedVersion_ = ~std::uint64_t{0};
  mutable const Transform* syncedParent_ = nullptr;
  // Sibling components found by FindParts, for the object's component count at the time.
  mutable std::size_t partsCount_ = ~std::size_t{0};
  mutable bool partsHadGraphic_ = false;
  mutable bool partsHadMask_ = false;
  mutable Handle<Graphic> graphic_;
  mutable Handle<RectMask2D> mask_;
};

}  // namespace engine
