// A control that shows a cooldown, and takes no touches while it runs.
#pragma once

namespace thicket {

class Image;

class ICoolTimeable {
public:
    virtual ~ICoolTimeable() = default;

    void SetCooltime(float time, bool isReset);
    void PlayCooltime();
    void EndCooltime();
    void ResetCooltime() { EndCooltime(); }
    void UpdateCooltime();  // Each frame; it counts game time.
    bool IsCooling() const { return _isCoolTime; }

    // Set by the scene.
    Image* _coolTimeImage = nullptr;

protected:
    void ShowOverlay(float fillAmount) const;

private:
    bool _isCoolTime = false;
    float _coolTime = 0;
    float _coolTimeDT = 0;
};

}  // namespace thicket
